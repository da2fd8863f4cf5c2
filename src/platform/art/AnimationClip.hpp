#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Geometry.hpp"

namespace quillby {

// How a bone group sits at one moment, relative to its rest pose. Offsets are fractions of the
// figure's box (so a clip looks the same at every size), the angle is in degrees clockwise, the
// scales multiply the part's own.
struct Pose {
  float x = 0;
  float y = 0;
  float angle = 0;
  float scaleX = 1;
  float scaleY = 1;
  friend bool operator==(const Pose&, const Pose&) = default;
};

struct PoseKey {
  float time = 0;
  Pose pose;
};

// A named animation: for each bone group a list of keyed poses, eased between keys. A looping
// clip starts again after its duration; another one holds its last pose and then ends.
struct AnimationClip {
  std::string name;
  float duration = 1;
  bool loop = false;
  std::map<std::string, std::vector<PoseKey>, std::less<>> tracks;

  // The pose of `group` at `time` seconds from the start (the rest pose for a group the clip
  // does not move).
  Pose sample(const std::string& group, float time) const;
};

using AnimationLibrary = std::map<std::string, AnimationClip, std::less<>>;

// Reads a clip file: {"TK_clap": {"duration": 1.2, "loop": false, "tracks": {"root": [
// {"t": 0, "y": -0.02, "r": 5, "sx": 1, "sy": 1}, ...]}}, ...}. Faults go to `error`.
std::shared_ptr<const AnimationLibrary> loadAnimationLibrary(const std::string& jsonText,
                                                             std::string& error);

}  // namespace quillby
