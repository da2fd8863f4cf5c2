#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace quillby {

class GameObject;

// Builds figures (characters, pets) from an art file under `assetFolder` as children of
// `parent`: one object per figure, filling the parent, with an animation player (and an animator
// when the art gives one), and one object per part with its material-slot renderer. A part's SVG
// is drawn over the whole figure box, so parts line up by drawing order alone.
//
// The art file:
//   {"size": [200, 400], "clips": "art/characters/animations.json", "idle": "TK_idle1",
//    "pivots": {"root": [0.5, 1], "head": [0.5, 0.45]},
//    "animator": {"rules": [["sitdown", "sit"]], "default": "stand"},
//    "wardrobes": {"boy": [{"name": "TKHead", "svg": "art/...", "group": "head",
//                           "slots": ["#f1c27d", "#6b4423"], "active": true, "plain": false}]},
//    "figures": [{"name": "TKBoyA", "wardrobe": "boy"},
//                {"name": "Cat", "parts": [...], "pivots": {"head": [0.8, 0.7]}}]}
// A figure's own "pivots" replace the file's for those groups.
// `spec` is the layout's value: the art file's path, or {"file": path, "figures": [names]} to
// build only some figures. Faults are appended to `error`; what can be built is built.
void buildArt(const std::filesystem::path& assetFolder, const nlohmann::json& spec,
              GameObject& parent, std::string& error);

}  // namespace quillby
