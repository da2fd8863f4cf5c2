#include "platform/art/AnimationPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/art/SlotRenderer.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace quillby {
namespace {

constexpr const char* kRoot = "root";

// A figure is posed at its animation's own rate, not at every step of the frame loop: a pose
// holds for a twelfth of a second, so a figure that only idles makes twelve new pictures a second
// however often the screen steps.
constexpr float kPosesPerSecond = 12;

float posedTime(float time) {
  return std::floor(time * kPosesPerSecond) / kPosesPerSecond;
}

Vec2 rotated(Vec2 v, float degreesClockwise) {
  const float radians = degreesClockwise * std::numbers::pi_v<float> / 180;
  const float c = std::cos(radians), s = std::sin(radians);
  // y grows downwards, so this turns clockwise on screen.
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Inactive objects are not filtered out, so dress can show a hidden part again.
void collectParts(GameObject& object, std::vector<std::pair<GameObject*, SlotRenderer*>>& parts) {
  if (auto* part = object.get<SlotRenderer>()) parts.emplace_back(&object, part);
  for (const auto& child : object.children()) collectParts(*child, parts);
}

}  // namespace

AnimationPlayer::AnimationPlayer(std::shared_ptr<const AnimationLibrary> clips,
                                 std::map<std::string, Vec2> pivots, Vec2 boxSize,
                                 std::string idleClip)
    : clips_(std::move(clips)),
      pivots_(std::move(pivots)),
      boxSize_(boxSize),
      idleClip_(std::move(idleClip)) {}

bool AnimationPlayer::has(std::string_view name) const {
  return clips_ != nullptr && clips_->find(name) != clips_->end();
}

bool AnimationPlayer::play(std::string_view name) {
  if (!has(name)) return false;
  current_ = std::string(name);
  playing_ = true;
  time_ = 0;
  apply(&clips_->find(name)->second);
  return true;
}

void AnimationPlayer::stop() {
  playing_ = false;
  current_.clear();
  time_ = 0;
  apply(nullptr);
}

// A clip started earlier, or carried over by cloneFor, is not replaced by the idle one.
void AnimationPlayer::start() {
  if (!playing_ && !idleClip_.empty()) play(idleClip_);
}

void AnimationPlayer::update() {
  fitToParent();
  advance(scene().deltaTime());
}

void AnimationPlayer::fitToParent() {
  const GameObject* parent = gameObject().parent();
  if (parent == nullptr || boxSize_.x <= 0 || boxSize_.y <= 0) return;
  const Rect area = scene().rectOf(*parent);
  if (area.width <= 0 || area.height <= 0) return;
  const float aspect = boxSize_.x / boxSize_.y;
  // The tighter limit wins: a 200 by 400 box in a 300 by 400 area gets width 200 and height 400,
  // with 50 left free on either side.
  const float width = std::min(area.width, area.height * aspect);
  const float height = width / aspect;
  RectTransform& rect = gameObject().rect();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // Centred across, standing on the bottom edge.
  rect.offsetMin = {(area.width - width) / 2, area.height - height};
  rect.offsetMax = {-(area.width - width) / 2, 0};
}

void AnimationPlayer::advance(double seconds) {
  followAnimator();
  if (!playing_) return;
  const AnimationClip& clip = clips_->find(current_)->second;
  const float posedBefore = posedTime(time_);
  time_ += static_cast<float>(seconds);
  // A loop's time is kept within its first round, so that each round poses the figure exactly as
  // the first did (and its turned parts are drawn from the copies that round made).
  if (clip.loop && clip.duration > 0 && time_ >= clip.duration)
    time_ = std::fmod(time_, clip.duration);
  if (!clip.loop && time_ >= clip.duration) {
    // A passing reaction ends: the animator goes back to the state its bools pick.
    if (Animator* animator = gameObject().get<Animator>();
        animator != nullptr && animator->enabled) {
      animator->finished(current_);
      if (animator->restarts() != seenRestarts_) {
        followAnimator();
        return;
      }
    }
    if (!idleClip_.empty() && current_ != idleClip_ && play(idleClip_)) return;
    apply(&clip);
    playing_ = false;
    return;
  }
  // Until the next pose is due the parts stay where they are.
  if (posedTime(time_) != posedBefore) apply(&clip);
}

void AnimationPlayer::followAnimator() {
  const Animator* animator = gameObject().get<Animator>();
  if (animator == nullptr || !animator->enabled || animator->restarts() == seenRestarts_) return;
  seenRestarts_ = animator->restarts();
  // A state without a clip of its name puts the figure at rest instead of leaving the old clip
  // running.
  if (!play(animator->state())) stop();
}

Vec2 AnimationPlayer::pivotOf(const std::string& group) const {
  auto it = pivots_.find(group);
  return it == pivots_.end() ? Vec2{0.5f, 0.5f} : it->second;
}

void AnimationPlayer::apply(const AnimationClip* clip) {
  if (Scene* scene = sceneIfAttached()) scene->notePose();
  std::vector<std::pair<GameObject*, SlotRenderer*>> parts;
  collectParts(gameObject(), parts);
  const float time = posedTime(time_);
  const Pose root = clip ? clip->sample(kRoot, time) : Pose{};
  const Vec2 rootPivot{pivotOf(kRoot).x * boxSize_.x, pivotOf(kRoot).y * boxSize_.y};
  for (auto& [object, part] : parts) {
    dress(*object, *part, clip);
    const Pose own = clip && part->group != kRoot ? clip->sample(part->group, time) : Pose{};
    const Vec2 pivot{pivotOf(part->group).x * boxSize_.x, pivotOf(part->group).y * boxSize_.y};
    // The group's pivot after its own move, then carried by the root's scale, turn and move.
    const Vec2 moved{pivot.x + own.x * boxSize_.x, pivot.y + own.y * boxSize_.y};
    const Vec2 fromRoot{(moved.x - rootPivot.x) * root.scaleX,
                        (moved.y - rootPivot.y) * root.scaleY};
    const Vec2 placed =
        rootPivot + rotated(fromRoot, root.angle) + Vec2{root.x * boxSize_.x, root.y * boxSize_.y};
    const Vec2 shift{(placed.x - pivot.x) / boxSize_.x, (placed.y - pivot.y) / boxSize_.y};
    RectTransform& rect = object->rect();
    rect.anchorMin = shift;
    rect.anchorMax = {1 + shift.x, 1 + shift.y};
    rect.offsetMin = rect.offsetMax = {0, 0};
    rect.pivot = pivotOf(part->group);
    // Rotation about z is counterclockwise in the engine's convention.
    rect.rotation.z = -(own.angle + root.angle);
    const float mirror = rect.scale.x < 0 ? -1.0f : 1.0f;
    rect.scale.x = mirror * own.scaleX * root.scaleX;
    rect.scale.y = own.scaleY * root.scaleY;
  }
}

void AnimationPlayer::dress(GameObject& object, SlotRenderer& part, const AnimationClip* clip) {
  if (!part.shownDuring.empty())
    object.setActive(clip != nullptr &&
                     std::ranges::find(part.shownDuring, clip->name) != part.shownDuring.end());
  // Activity is settled first, so a part hidden by the current clip skips the colour lookup.
  if (part.coloursOf.empty() || !object.activeSelf()) return;
  const GameObject* source = gameObject().findDescendant(part.coloursOf);
  const auto* colours = source != nullptr ? source->get<SlotRenderer>() : nullptr;
  if (colours != nullptr && colours->materials != part.materials)
    part.materials = colours->materials;
}

// The clone shares the clip library but not seenRestarts_, which starts at 0, so an enabled
// animator on the new object with any other count is followed on the first advance.
std::unique_ptr<Component> AnimationPlayer::cloneFor(GameObject&) const {
  auto copy = std::make_unique<AnimationPlayer>(clips_, pivots_, boxSize_, idleClip_);
  copy->current_ = current_;
  copy->playing_ = playing_;
  copy->time_ = time_;
  return copy;
}

}  // namespace quillby
