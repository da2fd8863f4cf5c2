/*
 * Starts the engine on small JSON layouts, feeds it input events step by step, and reads back the
 * objects, the errors and the handler calls that result. The "recorder" behaviour is the common
 * witness: recorder.withInt, for example, leaves "int 7" in spy().calls, after the "start" noted
 * before any click. Destruction and scene changes take effect inside step(), so a test steps
 * before it looks for their results. Layout faults are gathered in errors() while the rest loads.
 * The last test needs no engine and resolves rectangles directly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/BehaviourRegistry.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneLoader.hpp"
#include "platform/engine/Slider.hpp"
#include "platform/engine/Text.hpp"
#include "support/LayoutFixture.hpp"

namespace quillby {
namespace {

using SceneTest = LayoutFixture;

// A click runs its list of calls in the order written, and an entry may be a bare handler name or
// a call with a typed argument.
TEST_F(SceneTest, ButtonsCallHandlersWithTheirArguments) {
  start(R"({"objects": [{"name": "Canvas", "behaviours": ["recorder"], "children": [
    {"name": "a", "style": "bigButton", "rect": {"anchor": "topLeft", "pos": [0, 0], "size": [100, 50]},
     "button": {"onClick": ["recorder.plain", {"call": "recorder.withObject", "arg": "self"}]}},
    {"name": "b", "style": "bigButton", "rect": {"anchor": "topLeft", "pos": [200, 0], "size": [100, 50]},
     "button": {"onClick": [{"call": "recorder.withInt", "arg": {"int": 7}},
                            {"call": "recorder.withString", "arg": {"string": "hi"}},
                            {"call": "recorder.withObject", "arg": {"object": "Canvas/a"}}]}}]}]})");
  tap("a");
  tap("b");
  // The two "object a" entries come about differently: the first is "self" on the pressed button
  // a, the second is the path "Canvas/a" given by button b.
  EXPECT_EQ(spy().calls, (std::vector<std::string>{"start", "plain", "object a", "int 7",
                                                   "string hi", "object a"}));
  // A style or handler that could not be resolved would show up here, even if the calls above had
  // come out right.
  EXPECT_TRUE(engine->errors().empty());
  // The style chain reached the object: colour and radius from "round", the button from
  // "bigButton".
  const auto* image = engine->scene()->find("a")->get<Image>();
  EXPECT_FLOAT_EQ(image->cornerRadius, 20);
  EXPECT_NEAR(image->colour.b, 1.0f, 0.001f);
}

// Five names in this layout lead nowhere: a behaviour, a style, a handler, a handler's target and
// a colour. One load must report them all, so the first fault may not end it.
TEST_F(SceneTest, LayoutFaultsAreSceneErrorsAndTheRestStillLoads) {
  start(R"({"objects": [{"name": "Canvas", "behaviours": ["recorder", "nosuchscreen"], "children": [
    {"name": "a", "style": "nosuchstyle", "button": {"onClick": "recorder.nosuchhandler"}},
    {"name": "b", "button": {"onClick": "ghost.plain"}},
    {"name": "c", "image": {"colour": "nocolour"}}]}]})");
  const auto& errors = engine->errors();
  // Looks for the bad name anywhere in a message, so the wording of errors can change freely as
  // long as the name at fault stays in it.
  const auto mentions = [&](const std::string& fragment) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("nosuchscreen"));
  EXPECT_TRUE(mentions("nosuchstyle"));
  EXPECT_TRUE(mentions("nosuchhandler"));
  EXPECT_TRUE(mentions("ghost"));
  EXPECT_TRUE(mentions("nocolour"));
  // The object with the unknown colour is still made; its fault costs it no more than the colour.
  EXPECT_NE(engine->scene()->find("c"), nullptr);
  // "recorder" shares its list with an unknown behaviour and must start all the same. Nothing is
  // tapped, so "start" stands alone.
  EXPECT_EQ(spy().calls, std::vector<std::string>{"start"});
}

// "hidden" and "shrunk" come after the two real targets and span both tap points at their written
// size, so either would win the press if being inactive or scaled to nothing did not rule it out.
TEST_F(SceneTest, APressGoesToTheTopmostShownTargetAndClicksOnlyWhenReleasedOnIt) {
  start(R"({"objects": [{"name": "Canvas", "behaviours": ["recorder"], "children": [
    {"name": "under", "style": "bigButton", "rect": {"anchor": "topLeft", "pos": [0, 0], "size": [300, 300]},
     "button": {"onClick": {"call": "recorder.withString", "arg": {"string": "under"}}},
     "children": [{"name": "label", "rect": {"inset": 10}, "image": {"colour": "sky"}}]},
    {"name": "over", "style": "bigButton", "rect": {"anchor": "topLeft", "pos": [200, 200], "size": [300, 300]},
     "button": {"onClick": {"call": "recorder.withString", "arg": {"string": "over"}}}},
    {"name": "hidden", "style": "bigButton", "active": false, "rect": {"anchor": "topLeft", "pos": [0, 0], "size": [1000, 1000]},
     "button": {"onClick": {"call": "recorder.withString", "arg": {"string": "hidden"}}}},
    {"name": "shrunk", "rect": {"anchor": "topLeft", "pos": [0, 0], "size": [1000, 1000], "scale": [0, 0, 1]},
     "children": [{"name": "inShrunk", "style": "bigButton", "rect": {"anchor": "topLeft", "pos": [0, 0], "size": [1000, 1000]},
       "button": {"onClick": {"call": "recorder.withString", "arg": {"string": "shrunk"}}}}]}]}]})");
  // "under" spans 0 to 300 and "over" 200 to 500 both ways, so this point lies in both and the
  // sibling order decides.
  tapAt({250, 250});  // both: the later one is on top; nothing in an object scaled to nothing
  tapAt({50, 50});    // the label image takes no presses: its button does
  // The press starts on "under" and ends outside it, so it must not add a second "string under".
  // Both events arrive in one step, which still has to handle them in order.
  const InputEvent dragOff[] = {InputEvent::pointerDown({50, 50}),
                                InputEvent::pointerUp({900, 700})};
  engine->step(1.0 / 60, dragOff);
  EXPECT_EQ(spy().calls, (std::vector<std::string>{"start", "string over", "string under"}));
}

// Text typed while no field has the focus is dropped: the "x" must not turn up in the result.
TEST_F(SceneTest, TypingGoesToTheTappedFieldAndEditsWholeCharacters) {
  start(R"({"objects": [{"name": "Canvas", "behaviours": ["recorder"], "children": [
    {"name": "field", "rect": {"anchor": "topLeft", "pos": [0, 0], "size": [400, 80]},
     "input": {"onSubmit": {"call": "recorder.withString", "arg": "value"}}}]}]})");
  const InputEvent typedBeforeFocus[] = {InputEvent::typed("x")};
  engine->step(1.0 / 60, typedBeforeFocus);
  tap("field");
  // Traced through: "Zoë" loses its last letter to Backspace and becomes "Zo", typing makes it
  // "Zoé ß", Left puts the caret before the ß, Delete removes it, and Enter submits "Zoé ". The
  // accented letters take more than one byte in UTF-8, so an edit by single bytes would leave
  // broken text.
  const InputEvent typing[] = {
      InputEvent::typed("Zoë"),         InputEvent::keyDown(Key::Backspace),
      InputEvent::typed("é ß"),         InputEvent::keyDown(Key::Left),
      InputEvent::keyDown(Key::Delete), InputEvent::keyDown(Key::Enter)};
  engine->step(1.0 / 60, typing);
  auto* field = engine->scene()->find("field")->get<InputField>();
  EXPECT_EQ(field->text(), "Zoé ");
  // The submitted value keeps its trailing space; "value" passes the field's text as it is at the
  // moment of Enter.
  EXPECT_EQ(spy().calls, (std::vector<std::string>{"start", "string Zoé "}));
}

// "self" must mean the object that holds the button. If the copy kept the template's target, the
// tap would report "object row".
TEST_F(SceneTest, CopiesOfATemplatePassThemselvesAndStartTheirOwnBehaviours) {
  start(R"({"objects": [{"name": "Canvas", "behaviours": ["recorder"], "children": [
    {"name": "row", "style": "bigButton", "rect": {"anchor": "topLeft", "pos": [0, 0], "size": [100, 50]},
     "button": {"onClick": {"call": "recorder.withObject", "arg": "self"}}},
    {"name": "list", "rect": {"anchor": "topLeft", "pos": [0, 300], "size": [400, 400]}}]}]})");
  Scene& scene = *engine->scene();
  GameObject& copy = scene.instantiate(*scene.find("row"), *scene.find("list"));
  // A copy starts out with its template's name, so it is renamed to let tap() find it and to tell
  // the two apart in the recorded call.
  copy.setName("copied");
  // Placed in the corner of "list", 300 units below the template, so that the tap cannot land on
  // the original.
  copy.rect() = RectTransform::anchored({0, 0}, {0, 0}, {100, 50}, {0, 0});
  copy.setTag("1,7");
  engine->step(1.0 / 60);
  tap("copied");
  EXPECT_EQ(spy().calls.back(), "object copied");
  // The tag is matched whole, comma included, and belongs to the copy alone: tagging it leaves the
  // template untouched.
  EXPECT_EQ(scene.root().findAllWithTag("1,7").size(), 1u);
}

// Code that runs during a frame may still hold objects of the scene, so destroy() and loadScene()
// just note the request and step() carries it out.
TEST_F(SceneTest, SceneChangesAndDestructionWaitForTheEndOfTheFrame) {
  write("other.json", R"({"objects": [{"name": "OtherCanvas"}]})");
  Engine& running = start(R"({"objects": [{"name": "Canvas", "behaviours": ["recorder"]},
                                          {"name": "doomed"}]})");
  // This pointer is good until the step that removes the object; afterwards the test looks it up
  // by name instead.
  GameObject* doomed = running.scene()->find("doomed");
  doomed->destroy();
  running.scene()->loadScene("missing");
  // Still found after destroy(), since no step has passed.
  EXPECT_NE(running.scene()->find("doomed"), nullptr);
  running.step(1.0 / 60);
  EXPECT_EQ(running.scene()->find("doomed"), nullptr);
  EXPECT_EQ(running.sceneName(), "screen");  // a screen not built yet: logged, not an error
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "\"missing\" does not exist"));
  EXPECT_TRUE(running.errors().empty());
  // The alias maps the name "Other" to the layout "other", written to other.json above.
  // sceneName() then gives the name that was asked for, not the layout's.
  running.addSceneAlias("Other", "other");
  running.scene()->loadScene("Other");
  // The scene is replaced in this step, so scene() is asked afresh below rather than kept in a
  // variable.
  running.step(1.0 / 60);
  EXPECT_EQ(running.sceneName(), "Other");
  EXPECT_NE(running.scene()->find("OtherCanvas"), nullptr);
}

// The value follows the pointer's x across the width: the track runs from 100 to 300 and the range
// from -80 to 0, so x = 150 is a quarter of the way and gives -60, and x = 250 gives -20.
TEST_F(SceneTest, ASliderFollowsThePressAndDragAndReportsItsValue) {
  start(R"({"objects": [{"name": "Canvas", "behaviours": ["recorder"], "children": [
    {"name": "volume", "rect": {"anchor": "topLeft", "pos": [100, 100], "size": [200, 40]},
     "slider": {"min": -80, "max": 0, "value": -40,
                "onValueChanged": {"call": "recorder.withString", "arg": "value"}}}]}]})");
  auto* slider = engine->scene()->find("volume")->get<Slider>();
  EXPECT_FLOAT_EQ(slider->value(), -40);
  // The second point is far below the slider, which ends at y = 140: once pressed, it keeps
  // following the drag wherever the pointer goes.
  const InputEvent drag[] = {
      InputEvent::pointerDown({150, 120}), InputEvent::pointerMove({250, 400}),
      InputEvent::pointerMove({900, 120}), InputEvent::pointerUp({900, 120})};
  engine->step(1.0 / 60, drag);
  EXPECT_FLOAT_EQ(slider->value(), 0);  // dragged past the end: clamped
  // The starting value of -40 is not reported, and neither is the release, which leaves the value
  // at 0.
  EXPECT_EQ(spy().calls,
            (std::vector<std::string>{"start", "string -60", "string -20", "string 0"}));
  // Setting the value from code is clamped and reported just like a drag.
  slider->setValue(-100);
  EXPECT_FLOAT_EQ(slider->value(), -80);
  EXPECT_EQ(spy().calls.back(), "string -80");
}

// The keyboard conventions come from the layout's panel marks; only the topmost shown panel
// answers, and a field under a panel that has the keyboard takes no typing.
TEST_F(SceneTest, PanelMarksGiveEnterEscapeShortcutsAndTabToTheTopmostPanel) {
  // Builds a button that reports its own name when clicked. Callers space x by 100 for a width of
  // 80, so the buttons of one panel do not overlap.
  const auto button = [](const char* name, int x) {
    return std::string(R"({"name": ")") + name + R"(", "style": "bigButton",
      "rect": {"anchor": "topLeft", "pos": [)" +
           std::to_string(x) + R"(, 0], "size": [80, 50]},
      "button": {"onClick": {"call": "recorder.withString", "arg": {"string": ")" +
           name + R"("}}}})";
  };
  start(R"({"objects": [{"name": "Canvas", "behaviours": ["recorder"],
    "defaultButton": "next", "cancelButton": "back", "children": [)" +
        button("next", 0) + "," + button("back", 100) + R"(,
    {"name": "field", "rect": {"anchor": "topLeft", "pos": [0, 100], "size": [400, 80]},
     "input": {}},
    {"name": "gate", "active": false, "defaultButton": "ok", "cancelButton": "Card/close",
     "shortcutKeys": {"1": "one", "Backspace": "erase"},
     "children": [{"name": "Card", "children": [)" +
        button("ok", 0) + "," + button("close", 100) + "," + button("one", 200) + "," +
        button("erase", 300) + R"(]}]}]}]})");
  // The gate's marks are resolved while it is inactive, both by plain name ("ok", a level further
  // down) and by path ("Card/close").
  EXPECT_TRUE(engine->errors().empty());
  // One key for each step, so the effect of a key is complete before the next one comes.
  const auto press = [&](Key key) {
    const InputEvent input[] = {InputEvent::keyDown(key)};
    engine->step(1.0 / 60, input);
  };
  const auto type = [&](const char* text) {
    const InputEvent input[] = {InputEvent::typed(text)};
    engine->step(1.0 / 60, input);
  };
  tap("field");
  type("1");
  auto* field = engine->scene()->find("field")->get<InputField>();
  EXPECT_EQ(field->text(), "1");
  // With the gate hidden, "1" is ordinary text for the field, although it is a shortcut of the
  // gate.
  EXPECT_EQ(engine->focusedControl(), &field->gameObject());
  press(Key::Enter);  // the screen's main button, though a field has the focus
  press(Key::Escape);
  tap("field");

  // The field has just been tapped again, so it holds the focus at the moment the gate opens over
  // it.
  engine->scene()->find("gate")->setActive(true);
  // Shortcuts answer to typed characters as well as to named keys: "1" comes as text, Backspace as
  // a key press.
  type("1");
  press(Key::Backspace);
  press(Key::Enter);
  press(Key::Escape);
  EXPECT_EQ(field->text(), "1") << "the field under the gate takes no typing";
  EXPECT_EQ(engine->focusedControl(), nullptr) << "nor shows its focus ring through the gate";
  EXPECT_EQ(engine->caretField(), nullptr) << "nor its caret";
  EXPECT_EQ(spy().calls,
            (std::vector<std::string>{"start", "string next", "string back", "string one",
                                      "string erase", "string ok", "string close"}));

  // Tab steps through the gate's shown buttons only, and Enter presses the one reached.
  engine->scene()->find("one")->setActive(false);
  // Three buttons are left to step through, so the fourth Tab shows the wrap back to "ok".
  std::vector<std::string> reached;
  for (int i = 0; i < 4; ++i) {
    press(Key::Tab);
    reached.push_back(engine->focusedControl()->name());
  }
  EXPECT_EQ(reached, (std::vector<std::string>{"ok", "close", "erase", "ok"}));
  // Moves from "ok" to "close", so that Enter has to choose between the focused button and the
  // default "ok". The focused one wins.
  press(Key::Tab);
  press(Key::Enter);
  EXPECT_EQ(spy().calls.back(), "string close");
  tap("close");  // a press ends the keyboard focus
  EXPECT_EQ(engine->focusedControl(), nullptr);

  // A hidden default button gives way to the panel's only shown button (a message with just its
  // OK), never to one of two.
  engine->scene()->find("ok")->setActive(false);
  engine->scene()->find("close")->setActive(false);
  press(Key::Enter);
  EXPECT_EQ(spy().calls.back(), "string erase");
  engine->scene()->find("close")->setActive(true);
  // "close" and "erase" are now both shown and the default is hidden, so Enter has no single
  // button to fall back on and the count must stay the same.
  const std::size_t calls = spy().calls.size();
  press(Key::Enter);
  EXPECT_EQ(spy().calls.size(), calls);
}

// "ghost" names no object at all, while "label" exists but has no button; either way the mark is
// an error.
TEST_F(SceneTest, APanelMarkNamingNoButtonInsideItIsASceneError) {
  start(R"({"objects": [{"name": "Canvas", "defaultButton": "ghost", "cancelButton": "label",
    "children": [{"name": "label", "text": {"text": "hi"}}]}]})");
  // Asserted, not just expected, because the next check indexes the list.
  ASSERT_EQ(engine->errors().size(), 2u);
  EXPECT_NE(engine->errors()[0].find("ghost"), std::string::npos);
}

// The lists of components a step walks the tree for are kept between steps: each change to the
// tree (an object added, moved, copied or removed, a component added) must show in the next list.
TEST_F(SceneTest, ComponentListsFollowEveryChangeOfTheTree) {
  start(R"({"objects": [{"name": "Canvas", "children": [
    {"name": "a", "text": {"text": "one"}}, {"name": "b"}]}]})");
  Scene& scene = *engine->scene();
  // Gives the names in tree order, parents before their children and siblings by index. "Canvas"
  // has no Text and so does not appear.
  const auto names = [&] {
    std::vector<std::string> found;
    for (const Text* text : scene.all<Text>()) found.push_back(text->gameObject().name());
    return found;
  };
  GameObject& canvas = *scene.find("Canvas");
  EXPECT_EQ(names(), std::vector<std::string>{"a"});
  // No object is added here, just a component on an existing one, which must refresh the list too.
  scene.find("b")->add<Text>();
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
  GameObject& c = canvas.createChild("c");
  c.add<Text>();
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
  c.setSiblingIndex(0);
  EXPECT_EQ(names(), (std::vector<std::string>{"c", "a", "b"}));
  // The copy goes under "c", which is now first, so it is listed before the original "a".
  scene.instantiate(*scene.find("a"), c);
  EXPECT_EQ(names(), (std::vector<std::string>{"c", "a", "a", "b"}));
  // "b" leaves the canvas and becomes the last child of "c", after the copy and before the
  // original "a".
  scene.find("b")->setParent(c);
  EXPECT_EQ(names(), (std::vector<std::string>{"c", "a", "b", "a"}));
  // Takes its children along: the copy of "a" and "b" go with it, which leaves the original "a".
  c.destroy();
  engine->step(1.0 / 60);
  EXPECT_EQ(names(), std::vector<std::string>{"a"});
  // A step without changes comes before the last removal, so the list has to be renewed after
  // having been left alone for a frame.
  engine->step(1.0 / 60);
  scene.find("a")->destroy();
  engine->step(1.0 / 60);
  EXPECT_EQ(names(), std::vector<std::string>{});
  EXPECT_EQ(scene.find("a"), nullptr);
}

// By default the anchors span the whole parent, and the offsets are added to the edges: the width
// is 1000 - 30 - 10 = 960 and the height 500 - 40 - 20 = 440.
TEST(RectTransform, ResolvesAnchorsOffsetsAndScale) {
  const Rect parent{0, 0, 1000, 500};
  RectTransform stretched;
  stretched.offsetMin = {10, 20};
  stretched.offsetMax = {-30, -40};
  const Rect inset = stretched.resolve(parent);
  EXPECT_EQ((std::array{inset.x, inset.y, inset.width, inset.height}),
            (std::array{10.f, 20.f, 960.f, 440.f}));

  RectTransform bar;  // a progress bar at 25 %: the max anchor is the fraction
  bar.anchorMax = {0.25f, 1};
  EXPECT_FLOAT_EQ(bar.resolve(parent).width, 250);

  // The parent's middle is (500, 250); half of 100 by 40 taken off gives the corner (450, 230).
  auto centred = RectTransform::anchored({0.5f, 0.5f}, {0, 0}, {100, 40});
  centred.scale = {1, -1, 1};  // mirrored: same place and size
  const Rect mirrored = centred.resolveScaled(parent);
  EXPECT_EQ((std::array{mirrored.x, mirrored.y, mirrored.width, mirrored.height}),
            (std::array{450.f, 230.f, 100.f, 40.f}));
  // A scale of zero leaves no area, which is why objects under such a parent take no presses.
  centred.scale = {0, 0, 1};
  EXPECT_FLOAT_EQ(centred.resolveScaled(parent).width, 0);
}

}  // namespace
}  // namespace quillby
