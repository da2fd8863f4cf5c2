/*
 * Runs the frame loop: each step feeds input to the scene, starts and updates behaviours, runs
 * timed work, sweeps destroyed objects, refreshes texts and pictures, and changes scene last. A
 * press goes through a hit test to the nearest button, field or slider and is held in `pressed_`
 * until the release. Keys go to the control reached with Tab, the topmost panel, the focused field
 * or a scroll view. `pressed_`, `tabbed_` and `pointer_` refer to objects the scene owns, so they
 * are cleared when those objects are swept or the scene is replaced.
 */
#include "platform/engine/Engine.hpp"

#include <algorithm>
#include <chrono>

#include "platform/audio/SoundLibrary.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/BehaviourRegistry.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/PanelKeys.hpp"
#include "platform/engine/SceneLoader.hpp"
#include "platform/engine/ScreenCapture.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Slider.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace quillby {
namespace {

bool takesPointer(const GameObject& object) {
  // Controls take the pointer whatever their image says. A plain image takes it only as a raycast
  // target, and then it also shields what lies beneath it.
  if (object.get<Button>() || object.get<InputField>() || object.get<Slider>()) return true;
  if (object.get<PointerTarget>()) return true;
  const Image* image = object.get<Image>();
  return image != nullptr && image->raycastTarget;
}

// The object that handles a press on `target`: the nearest button or field at or above it.
GameObject* pressHandler(GameObject* target) {
  for (GameObject* object = target; object != nullptr; object = object->parent())
    if (object->get<Button>() || object->get<InputField>() || object->get<Slider>()) return object;
  return nullptr;
}

bool isWithin(const GameObject* object, const GameObject* ancestor) {
  for (; object != nullptr; object = object->parent())
    if (object == ancestor) return true;
  return false;
}

// The topmost object under `point` at or below `object`: later children draw over earlier ones
// and children over their parent, so they are tried first. A scroll view hides what lies outside.
GameObject* topmostAt(const Scene& scene, GameObject& object, Vec2 point) {
  // Only the object's own state is tested: the walk comes down from the root, so a hidden or
  // zero-scaled parent has already cut off its children.
  const Vec3 scale = object.rect().scale;
  if (!object.activeSelf() || scale.x == 0 || scale.y == 0) return nullptr;
  if (const ScrollView* view = object.get<ScrollView>())
    if (!view->visibleRect(scene.rectOf(object)).contains(point)) return nullptr;
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child)
    if (GameObject* hit = topmostAt(scene, **child, point)) return hit;
  // Tested after the children, which can be hit even where they stick out of this rectangle.
  if (takesPointer(object) && scene.rectOf(object).contains(point)) return &object;
  return nullptr;
}

}  // namespace

Engine::Engine(Services services, const BehaviourRegistry& registry, SceneLoader& loader)
    : services_(std::move(services)), registry_(registry), loader_(loader) {
  // After this `services_.sounds` is set in either case, and `unloadUnusedAssets` uses it without
  // a check.
  if (services_.sounds == nullptr) {
    ownSounds_ = std::make_unique<SoundLibrary>(services_.assetFolder, services_.log);
    services_.sounds = ownSounds_.get();
  }
}

void Engine::unloadUnusedAssets() {
  const std::size_t clips = services_.sounds->unloadUnused();
  if (services_.log) services_.log->info("unloaded " + std::to_string(clips) + " unused clip(s)");
  assetsUnloaded.invoke();
}

// Defined here, where the types that the header only declares are complete, as `unique_ptr` needs
// to delete them.
Engine::~Engine() = default;

bool Engine::loadScene(const std::string& name) {
  // The scene is built on the side and swapped in only once it has loaded, so a failed load keeps
  // the current scene and the press in progress.
  auto next = std::make_unique<Scene>(name, *this);
  if (!loader_.load(layoutOf(name), *next, registry_)) return false;
  // These refer to objects of the old scene and must be let go before it is destroyed.
  pressed_ = tabbed_ = nullptr;
  pointer_.clear();
  // `reset` empties `scene_` before it deletes, so destructors in the old scene that ask the
  // engine for its scene get null rather than the new one.
  scene_.reset();
  scene_ = std::move(next);
  if (services_.log) services_.log->info("scene " + name);
  return true;
}

void Engine::requestScene(std::string name) {
  // A later request in the same frame replaces an earlier one.
  requestedScene_ = std::move(name);
}

void Engine::addSceneAlias(std::string alias, std::string layout) {
  aliases_[std::move(alias)] = std::move(layout);
}

const std::string& Engine::layoutOf(const std::string& scene) const {
  // An alias is followed once, not on through further aliases. Without one, the argument itself is
  // returned by reference, so the caller must keep it alive while using the result.
  auto alias = aliases_.find(scene);
  return alias == aliases_.end() ? scene : alias->second;
}

bool Engine::sceneExists(std::string_view name) const {
  auto alias = aliases_.find(name);
  return loader_.exists(alias == aliases_.end() ? name : std::string_view(alias->second));
}

const std::string& Engine::sceneName() const {
  static const std::string none;
  return scene_ ? scene_->name() : none;
}

void Engine::reportError(std::string message) {
  // Logged first, because the next line moves the message away.
  if (services_.log) services_.log->error(message);
  errors_.push_back(std::move(message));
}

void Engine::step(double deltaSeconds, std::span<const InputEvent> input) {
  deltaTime_ = deltaSeconds;
  ++frameCount_;
  // The clock moves before anything else, so replies, handlers and updates in this step all see
  // the new time.
  if (services_.clock) services_.clock->advance(std::chrono::duration<double>(deltaSeconds));
  // Database replies that came in since the last frame, before the screens look at anything.
  if (services_.database) services_.database->deliverReplies();
  if (scene_) {
    for (const auto& event : input) handleInput(event);
    startAndUpdateBehaviours();
    scene_->scheduler().update(deltaSeconds);
    scene_->updatePhysics(deltaSeconds);
    scene_->scheduler().endOfFrame();
    // Comes before the refreshes, so they do not list texts and images of objects that are about
    // to go.
    removeDestroyed();
    refreshLocalizedTexts();
    layOutScrollViews(*scene_);
    refreshPictureFiles(deltaSeconds);
  }
  // Comes last, so a request made by a handler, an update or a routine never replaces the scene
  // while that code is still running. It also runs with no scene loaded.
  switchSceneIfRequested();
}

void Engine::startAndUpdateBehaviours() {
  // Behaviours whose objects are active start before any of them updates, in tree order; a
  // behaviour started this frame also updates this frame.
  const auto behaviours = scene_->behaviours();
  for (Behaviour* behaviour : behaviours) {
    // Behaviours made by `cloneFor` arrive without a scene and are attached here, before their
    // `start` can use it.
    if (behaviour->scene_ == nullptr) behaviour->scene_ = scene_.get();
    if (!behaviour->started_ && behaviour->gameObject().activeInHierarchy() &&
        !behaviour->gameObject().destroyed()) {
      behaviour->started_ = true;
      behaviour->start();
    }
  }
  // Activity is asked again, since a `start` or an earlier `update` may have switched the object
  // off. `started_` stays set meanwhile, so the behaviour later goes on updating without a second
  // `start`.
  for (Behaviour* behaviour : behaviours)
    if (behaviour->started_ && behaviour->gameObject().activeInHierarchy()) behaviour->update();
}

void Engine::refreshLocalizedTexts() {
  const Localization* localization = services_.localization;
  if (localization == nullptr) return;
  const LocalizedAsOf now{localization->revision(), GameObject::treeRevision(),
                          Text::localizeRequests()};
  // An empty `localizedAsOf_` equals no counts, so the first step with a localization always
  // refreshes.
  if (localizedAsOf_ == now) return;
  localizedAsOf_ = now;
  const auto lookup = [localization](const std::string& table, const std::string& key) {
    return localization->text(table, key);
  };
  for (Text* text : scene_->all<Text>()) text->refreshLocalized(localization->revision(), lookup);
  for (InputField* field : scene_->all<InputField>())
    field->refreshPlaceholder(localization->revision(), lookup);
}

// Also notes whether any image shows newer pixels than last frame (a file read again, pixels
// fed by code): revisions only grow, so the newest one tells.
void Engine::refreshPictureFiles(double deltaSeconds) {
  // `pictured_` holds plain pointers into the tree, so the list is built again whenever the tree's
  // count moves, not only when an image is given something to show.
  const PicturedAsOf now{GameObject::treeRevision(), Image::showRequests()};
  if (picturedAsOf_ != now) {
    picturedAsOf_ = now;
    pictured_.clear();
    for (Image* image : scene_->all<Image>())
      if (image->showsPixels()) pictured_.push_back(image);
  }
  std::uint64_t newest = 0;
  for (Image* image : pictured_) {
    image->refreshFile(services_.dataFolder, services_.pictures, services_.log, deltaSeconds);
    if (image->pixels()) newest = std::max(newest, image->pixels()->revision);
  }
  // With a mark of 7 and images at 5 and 9, the newest is 9 and counts as a change; next step 9 is
  // no longer above the mark.
  picturesChanged_ = newest > newestPicture_;
  // The mark never goes down: when the image at 9 disappears and 5 is the newest left, the mark
  // stays at 9 and nothing counts as changed.
  newestPicture_ = std::max(newest, newestPicture_);
}

bool Engine::wantsFrame() const {
  const bool bodiesMoved = scene_ && scene_->physics() != nullptr && scene_->physics()->moved();
  const bool captureWaits = services_.capture != nullptr && services_.capture->wantsFrame();
  return bodiesMoved || captureWaits || picturesChanged_;
}

void Engine::removeDestroyed() {
  // Taken before the sweep: an object destroyed by an onDestroy below is swept next step.
  const std::uint64_t requests = GameObject::destroyRequests();
  if (requests == sweptRequests_) return;
  sweptRequests_ = requests;
  std::vector<const GameObject*> doomed;
  std::vector<GameObject*> pending{&scene_->root()};
  while (!pending.empty()) {
    GameObject* object = pending.back();
    pending.pop_back();
    if (object->destroyed()) {
      doomed.push_back(object);
      // Nothing below a destroyed object is visited, because it goes with its whole subtree. This
      // also keeps a destroyed child of a destroyed parent off the list, so its behaviours get
      // `onDestroy` once.
      continue;
    }
    for (const auto& child : object->children()) pending.push_back(child.get());
  }
  if (doomed.empty()) return;
  for (const GameObject* object : doomed) {
    for (Behaviour* behaviour : behavioursUnder(*object)) {
      // Scheduled work is tied to the behaviour's address, so it has to be dropped before the
      // sweep removes the object.
      scene_->scheduler().stopAll(behaviour);
      scene_->scheduler().cancelAllInvokes(behaviour);
      behaviour->onDestroy();
    }
    // The press is forgotten when it lies anywhere below the destroyed object, not just on it.
    if (isWithin(pressed_, object)) pressed_ = nullptr;
    pointer_.forgetWithin(*object);
    if (isWithin(tabbed_, object)) tabbed_ = nullptr;
  }
  scene_->root().sweepDestroyed();
}

void Engine::switchSceneIfRequested() {
  if (!requestedScene_) return;
  // The request is taken out and cleared before loading, so one made while the new scene loads is
  // kept for the next step instead of being wiped.
  const std::string name = std::move(*requestedScene_);
  requestedScene_.reset();
  const std::string& layout = layoutOf(name);
  // A screen that has not been built yet is not a fault of the screen that opens it.
  if (!loader_.exists(layout)) {
    // Only logged, not added to `errors_`, unlike a layout that exists but fails to load.
    if (services_.log)
      services_.log->error("scene \"" + name + "\" does not exist; staying on " + sceneName());
    return;
  }
  if (!loadScene(name)) reportError("scene \"" + name + "\" could not be loaded");
}

InputField* Engine::focusedField() const {
  if (!scene_) return nullptr;
  for (InputField* field : scene_->all<InputField>())
    if (field->focused() && field->gameObject().activeInHierarchy()) return field;
  return nullptr;
}

GameObject* Engine::hitTest(Vec2 point) const {
  return scene_ ? topmostAt(*scene_, scene_->root(), point) : nullptr;
}

GameObject* Engine::pressTarget(Vec2 point) const {
  return pressHandler(hitTest(point));
}

void Engine::handleInput(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      pointerDown(event.position);
      break;
    case InputEvent::Type::PointerUp:
      pointerUp(event.position);
      break;
    case InputEvent::Type::PointerMove:
      pointerMove(event.position);
      break;
    case InputEvent::Type::Wheel:
      wheel(event.position, event.wheelSteps);
      break;
    case InputEvent::Type::Text:
      typed(event.text);
      break;
    case InputEvent::Type::KeyDown:
      keyDown(event.key);
      break;
  }
}

// A slider follows the pointer from the press until the release, wherever the pointer goes.
void Engine::dragSlider(Vec2 point) {
  Slider* slider = pressed_ != nullptr ? pressed_->get<Slider>() : nullptr;
  // Without a slider under the press this does nothing, so the pointer methods call it for any
  // press.
  if (slider == nullptr) return;
  const Rect track = scene_->rectOf(*pressed_);
  slider->dragTo(point.x, track.x, track.width);
}

void Engine::pointerMove(Vec2 point) {
  lastPointer_ = point;
  dragSlider(point);
  if (!pointer_.following()) return;
  const bool dragging = pointer_.move(hitTest(point), point);
  // A slider keeps its press, since being dragged is how it is used.
  if (dragging && pressed_ != nullptr && pressed_->get<Slider>() == nullptr) cancelPress();
}

// A drag that moves a scroll view's content is no tap on the button it began on.
void Engine::cancelPress() {
  if (auto* button = pressed_->get<Button>()) button->pressed = false;
  // With no press left, the release that follows clicks nothing and takes the focus from any
  // field.
  pressed_ = nullptr;
}

void Engine::wheel(Vec2 point, float steps) {
  lastPointer_ = point;
  // The sign is turned: 2 steps at a `wheelStep` of 40 scroll by -80.
  if (ScrollView* view = scrollViewAt(*scene_, point)) view->scrollBy(-steps * view->wheelStep);
}

void Engine::pointerDown(Vec2 point) {
  lastPointer_ = point;
  // A pointer press ends the focus that Tab gave to a button.
  tabbed_ = nullptr;
  GameObject* hit = hitTest(point);
  pressed_ = pressHandler(hit);
  pointer_.press(hit, point, pressed_ != nullptr && pressed_->get<Slider>() != nullptr);
  if (pressed_ == nullptr) return;
  dragSlider(point);
  // A button that is not interactable still takes the press, so nothing behind it reacts, but it
  // does not show as pressed.
  if (auto* button = pressed_->get<Button>()) button->pressed = button->interactable;
}

void Engine::pointerUp(Vec2 point) {
  lastPointer_ = point;
  dragSlider(point);
  GameObject* hit = hitTest(point);
  pointer_.release(hit, point);
  // Taken out of `pressed_` first, so that no return below leaves a press behind and click
  // handlers run with none held.
  GameObject* pressed = pressed_;
  pressed_ = nullptr;
  if (pressed == nullptr) {
    focus(nullptr);
    return;
  }
  if (auto* button = pressed->get<Button>()) button->pressed = false;
  // The handlers are compared, not the objects hit: pressing on a button's label and releasing on
  // its picture is still a click, while releasing on another control is not.
  if (pressHandler(hit) != pressed) return;
  if (pressed->get<InputField>()) {
    focus(pressed);
    return;
  }
  // Fields lose the focus before the click, so its handlers run with no field focused.
  focus(nullptr);
  if (auto* button = pressed->get<Button>()) button->click();
}

void Engine::focus(GameObject* target) {
  InputField* chosen = target != nullptr ? target->get<InputField>() : nullptr;
  // The other fields are left before the chosen one is activated, so two never hold the focus
  // together. A null target, or one without a field, simply leaves them all.
  for (InputField* field : scene_->all<InputField>())
    if (field != chosen) field->deactivate();
  // A field that already has the focus is not activated again.
  if (chosen != nullptr && !chosen->focused()) chosen->activate();
}

GameObject* Engine::focusedControl() const {
  // A hidden `tabbed_` is passed over in favour of the field but not forgotten, so it counts again
  // once it is shown.
  if (tabbed_ != nullptr && tabbed_->shownOnScreen()) {
    GameObject* panel = keyboard::topmostPanel(scene_->root());
    return panel == nullptr || isWithin(tabbed_, panel) ? tabbed_ : nullptr;
  }
  InputField* field = caretField();
  return field != nullptr ? &field->gameObject() : nullptr;
}

InputField* Engine::caretField() const {
  InputField* field = fieldInReach();
  // Stricter than `fieldInReach`: a field that is active but not shown on screen can take typing,
  // yet has no caret.
  return field != nullptr && field->gameObject().shownOnScreen() ? field : nullptr;
}

InputField* Engine::fieldInReach() const {
  InputField* field = focusedField();
  if (field == nullptr) return nullptr;
  GameObject* panel = keyboard::topmostPanel(scene_->root());
  return panel == nullptr || isWithin(&field->gameObject(), panel) ? field : nullptr;
}

bool Engine::pressPanelButton(std::string_view name) {
  GameObject* panel = keyboard::topmostPanel(scene_->root());
  GameObject* button = panel != nullptr ? keyboard::panelButton(*panel, name) : nullptr;
  if (button == nullptr) return false;
  focus(nullptr);
  button->get<Button>()->click();
  // True means that the button was found. One that is not interactable ignores the click, and the
  // key still counts as used.
  return true;
}

bool Engine::pressShortcut(std::string_view key) {
  GameObject* panel = keyboard::topmostPanel(scene_->root());
  if (panel == nullptr) return false;
  const auto& shortcuts = panel->get<PanelKeys>()->shortcuts;
  const auto found = shortcuts.find(key);
  return found != shortcuts.end() && pressPanelButton(found->second);
}

// Tab steps through the shown controls of the topmost panel (or the whole screen), in order.
void Engine::moveFocus() {
  GameObject* panel = keyboard::topmostPanel(scene_->root());
  const auto controls = keyboard::focusableControls(panel != nullptr ? *panel : scene_->root());
  if (controls.empty()) return;
  // When nothing has the focus, the search for null finds no control and Tab begins at the first.
  const auto current = std::find(controls.begin(), controls.end(), focusedControl());
  // Of three controls, the second leads to the third and the third back to the first.
  GameObject* next = current == controls.end() || current + 1 == controls.end() ? controls.front()
                                                                                : *(current + 1);
  // A field takes the focus itself, while any other control is only remembered in `tabbed_`. Each
  // branch clears the other kind, so Enter and the focus ring have one control to act on.
  if (next->get<InputField>() != nullptr) {
    tabbed_ = nullptr;
    focus(next);
  } else {
    focus(nullptr);
    tabbed_ = next;
  }
}

void Engine::typed(const std::string& text) {
  // A field receives the whole text at once; shortcuts are tried only when no field takes typing.
  if (InputField* field = fieldInReach()) {
    field->insert(text);
    return;
  }
  // Each typed character on its own, as keys are pressed one by one.
  for (std::size_t start = 0; start < text.size();) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. "é" is C3 A9, and A9 & C0 is 80, so
    // both bytes go out together as one key.
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    pressShortcut(std::string_view(text).substr(start, end - start));
    start = end;
  }
}

void Engine::keyDown(Key key) {
  if (key == Key::Tab) return moveFocus();
  if (key == Key::Escape) {
    GameObject* panel = keyboard::topmostPanel(scene_->root());
    if (panel != nullptr) pressPanelButton(panel->get<PanelKeys>()->cancelButton);
    // Escape ends here even when no panel is open, so fields and scroll views never get it.
    return;
  }
  if (key == Key::Enter) {
    // The button reached with Tab, else the panel's main button, else the field submits.
    if (tabbed_ != nullptr && tabbed_->shownOnScreen()) {
      GameObject* button = tabbed_;
      // A control without a `Button` uses up Enter and does nothing.
      if (auto* pressable = button->get<Button>()) pressable->click();
      return;
    }
    GameObject* panel = keyboard::topmostPanel(scene_->root());
    // A panel's main button comes before the field, so Enter in a field of such a panel presses
    // the button and does not submit the field.
    if (GameObject* button = panel != nullptr ? keyboard::enterButton(*panel) : nullptr) {
      focus(nullptr);
      button->get<Button>()->click();
      return;
    }
  }
  InputField* field = fieldInReach();
  if (field == nullptr) {
    // Backspace counts as a shortcut only while no field needs it for editing, and it is still
    // offered to the scroll view afterwards.
    if (key == Key::Backspace) pressShortcut("Backspace");
    // Keys carry no position, so the last pointer position helps to choose the view.
    if (ScrollView* view = scrollViewForKeys(*scene_, lastPointer_)) view->scrollForKey(key);
    return;
  }
  switch (key) {
    case Key::Backspace:
      field->backspace();
      break;
    case Key::Delete:
      field->deleteForward();
      break;
    case Key::Left:
      field->moveCaret(-1);
      break;
    case Key::Right:
      field->moveCaret(1);
      break;
    case Key::Home:
      field->setCaretPosition(0);
      break;
    case Key::End:
      field->setCaretPosition(field->length());
      break;
    case Key::Enter:
      field->submit();
      break;
    default:
      break;
  }
}

}  // namespace quillby
