/*
 * Turns the text of a clip file into clips and reads the pose of a bone group out of a clip. The
 * loader leaves a track's keys in rising time order, and sampling relies on that order to find the
 * two keys around a moment and blend them. A text that cannot be parsed still gives a library, an
 * empty one.
 */
#include "platform/art/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace quillby {
namespace {

float eased(float t) {
  return t * t * (3 - 2 * t);
}

Pose between(const Pose& a, const Pose& b, float t) {
  const auto mix = [t](float from, float to) { return from + (to - from) * t; };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.angle, b.angle), mix(a.scaleX, b.scaleX),
          mix(a.scaleY, b.scaleY)};
}

}  // namespace

Pose AnimationClip::sample(const std::string& group, float time) const {
  auto track = tracks.find(group);
  if (track == tracks.end() || track->second.empty()) return {};
  const auto& keys = track->second;
  // A looping clip of 2 seconds asked for 5 is read at 1. Negative time counts as 0, since fmod
  // would keep the sign.
  if (loop && duration > 0) time = std::fmod(std::max(0.0f, time), duration);
  if (time <= keys.front().time) return keys.front().pose;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Of two keys at the same time, the first ends the blend before it and the second starts the
    // next one, which makes a jump.
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
      return between(keys[i - 1].pose, keys[i].pose, eased(t));
    }
  }
  return keys.back().pose;
}

std::shared_ptr<const AnimationLibrary> loadAnimationLibrary(const std::string& jsonText,
                                                             std::string& error) {
  auto library = std::make_shared<AnimationLibrary>();
  const auto document = nlohmann::json::parse(jsonText, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    error = "an animation file is not a JSON object";
    return library;
  }
  for (const auto& [name, spec] : document.items()) {
    if (!spec.is_object()) {
      error = "animation " + name + " is not an object";
      continue;
    }
    AnimationClip clip;
    clip.name = name;
    clip.duration = spec.value("duration", 1.0f);
    clip.loop = spec.value("loop", false);
    if (auto tracks = spec.find("tracks"); tracks != spec.end() && tracks->is_object()) {
      for (const auto& [group, keys] : tracks->items()) {
        // The track exists even when its keys are no array; sample answers the rest pose for an
        // empty one.
        auto& list = clip.tracks[group];
        if (!keys.is_array()) continue;
        for (const auto& key : keys) {
          if (!key.is_object()) continue;
          PoseKey entry;
          entry.time = key.value("t", 0.0f);
          entry.pose = {key.value("x", 0.0f), key.value("y", 0.0f), key.value("r", 0.0f),
                        key.value("sx", 1.0f), key.value("sy", 1.0f)};
          list.push_back(entry);
        }
        // Stable, so keys with equal times keep their file order.
        std::stable_sort(list.begin(), list.end(),
                         [](const PoseKey& a, const PoseKey& b) { return a.time < b.time; });
      }
    }
    (*library)[name] = std::move(clip);
  }
  return library;
}

}  // namespace quillby
