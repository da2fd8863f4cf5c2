#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/art/AnimationClip.hpp"
#include "platform/engine/Behaviour.hpp"

namespace quillby {

class SlotRenderer;

// Plays named clips on the parts of one figure (a character or a pet). Each part carries a bone
// group; every frame the player poses each part from the clip's track of its group composed with
// the "root" track, about the group's pivot. Parts rest filling the figure's box, so a pose is a
// shift of the part's anchors, a rotation and a scale about its pivot. When an animator sits on
// the same object and is enabled, the player follows the animator's state (a state plays the
// clip of the same name). A clip that does not loop returns to the idle clip when it ends. The
// figure keeps its proportions inside its parent, standing on the parent's bottom edge.
class AnimationPlayer final : public Behaviour {
 public:
  AnimationPlayer() = default;
  AnimationPlayer(std::shared_ptr<const AnimationLibrary> clips, std::map<std::string, Vec2> pivots,
                  Vec2 boxSize, std::string idleClip);

  // Starts `name` from its beginning; false (and nothing changes) for a clip the figure lacks.
  bool play(std::string_view name);
  // Stops the running clip and puts every part back at rest.
  void stop();
  bool playing() const { return playing_; }
  const std::string& current() const { return current_; }
  bool has(std::string_view name) const;
  float time() const { return time_; }

  // Moves the running clip on by `seconds` and poses the parts.
  void advance(double seconds);

  void start() override;
  void update() override;
  std::unique_ptr<Component> cloneFor(GameObject& newOwner) const override;

 private:
  // Keeps the figure at its box's proportions inside whatever rect its parent has.
  void fitToParent();
  void followAnimator();
  void apply(const AnimationClip* clip);
  // Shows a part that belongs to some clips only while they play, and gives a part the colours
  // of the part it wears them from.
  void dress(GameObject& object, SlotRenderer& part, const AnimationClip* clip);
  Vec2 pivotOf(const std::string& group) const;

  std::shared_ptr<const AnimationLibrary> clips_;
  std::map<std::string, Vec2> pivots_;
  Vec2 boxSize_{1, 1};
  std::string idleClip_;
  std::string current_;
  bool playing_ = false;
  float time_ = 0;
  std::uint64_t seenRestarts_ = 0;
};

}  // namespace quillby
