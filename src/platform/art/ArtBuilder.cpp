/*
 * Turns a JSON art file into game objects that an AnimationPlayer can pose. buildArt reads the
 * file and picks the figures; an ArtFile takes the settings they share, such as box size, pivots
 * and clips, and then builds them one by one with their parts as children. Several kinds of
 * unusable value fall back to a default, and the faults that are noted collect in one error text
 * while building goes on.
 */
#include "platform/art/ArtBuilder.hpp"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/art/AnimationPlayer.hpp"
#include "platform/art/SlotRenderer.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/GameObject.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// A file that cannot be opened gives an empty text, which the JSON parsing then refuses, so a
// missing file is reported there.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return {};
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

void addError(std::string& error, const std::string& message) {
  if (!error.empty()) error += "; ";
  error += message;
}

Vec2 pair(const json& value, Vec2 fallback) {
  if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
    return {value[0].get<float>(), value[1].get<float>()};
  return fallback;
}

// A bad slot still yields a grey material, so the slots after it keep their positions in the
// part's list. A plain "#f1c27d" serves as its own name.
Material material(const json& value, std::string& error) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (auto colour = parseHexColour(text)) return {text, *colour};
  } else if (value.is_object()) {
    const std::string colourText = value.value("colour", std::string());
    if (auto colour = parseHexColour(colourText)) return {value.value("name", colourText), *colour};
  }
  addError(error, "a material must be \"#rrggbb\" or {name, colour}, not " + value.dump());
  return {"grey", {0.6f, 0.6f, 0.6f, 1}};
}

RectTransform filling() {
  RectTransform rect;
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  return rect;
}

// Keeps references to the document and the error text, so both must outlive it. The clip library
// is loaded once and shared by the players of its figures.
class ArtFile {
 public:
  ArtFile(const std::filesystem::path& assetFolder, const json& document, std::string& error)
      : document_(document), error_(error) {
    boxSize_ = pair(document.value("size", json()), {1, 1});
    const json pivots = document.value("pivots", json::object());
    for (const auto& [group, pivot] : pivots.items()) pivots_[group] = pair(pivot, {0.5f, 0.5f});
    idle_ = document.value("idle", std::string());
    const std::string clipFile = document.value("clips", std::string());
    // Kept apart from error_, because the loader assigns its message and would wipe out the faults
    // gathered so far.
    std::string clipError;
    clips_ = clipFile.empty() ? std::make_shared<const AnimationLibrary>()
                              : loadAnimationLibrary(readFile(assetFolder / clipFile), clipError);
    if (!clipError.empty()) addError(error_, clipFile + ": " + clipError);
  }

  void buildFigure(const json& figure, GameObject& parent) {
    GameObject& object = parent.createChild(figure.value("name", std::string("figure")));
    object.rect() = filling();
    object.setActive(figure.value("active", true));
    object.setTag(figure.value("tag", std::string()));
    // A figure may move some groups about points of its own (a turtle's head on its neck).
    std::map<std::string, Vec2> pivots = pivots_;
    // A figure with its own head pivot [0.8, 0.7] over the file's [0.5, 0.45] turns its head about
    // the former, while its root pivot stays the file's. The player and the parts get the same
    // merged map, so they agree on the pivots.
    const json own = figure.value("pivots", json::object());
    for (const auto& [group, pivot] : own.items()) pivots[group] = pair(pivot, {0.5f, 0.5f});
    object.adopt(
        std::make_unique<AnimationPlayer>(clips_, pivots, boxSize_, figure.value("idle", idle_)));
    // The animator goes on the player's own object, as that is where the player looks for it.
    if (auto animator = document_.find("animator"); animator != document_.end())
      addAnimator(*animator, object);
    // The figure's own list wins over a wardrobe; an unknown wardrobe name gives an empty list,
    // which is reported below.
    const json parts = figure.contains("parts")
                           ? figure["parts"]
                           : document_.value("wardrobes", json::object())
                                 .value(figure.value("wardrobe", std::string()), json::array());
    if (!parts.is_array() || parts.empty())
      addError(error_, "figure " + object.name() + " has no parts");
    for (const auto& part : parts) buildPart(part, object, pivots);
  }

 private:
  void addAnimator(const json& spec, GameObject& object) {
    auto& animator = object.add<Animator>();
    std::vector<Animator::Rule> rules;
    // Entries that are not a pair of strings are left out without an error.
    for (const auto& rule : spec.value("rules", json::array()))
      if (rule.is_array() && rule.size() == 2 && rule[0].is_string() && rule[1].is_string())
        rules.push_back({rule[0].get<std::string>(), rule[1].get<std::string>()});
    animator.setRules(std::move(rules), spec.value("default", std::string()));
    std::set<std::string, std::less<>> passing;
    for (const auto& name : spec.value("passing", json::array()))
      if (name.is_string()) passing.insert(name.get<std::string>());
    animator.setPassing(std::move(passing));
  }

  void buildPart(const json& spec, GameObject& parent, const std::map<std::string, Vec2>& pivots) {
    if (!spec.is_object()) {
      addError(error_, "a part must be an object");
      return;
    }
    GameObject& object = parent.createChild(spec.value("name", std::string("part")));
    object.rect() = filling();
    object.setActive(spec.value("active", true));
    const std::string group = spec.value("group", std::string("root"));
    const auto pivot = pivots.find(group);
    object.rect().pivot = pivot != pivots.end() ? pivot->second : Vec2{0.5f, 0.5f};
    auto& renderer = object.add<SlotRenderer>();
    renderer.svg = spec.value("svg", std::string());
    renderer.group = group;
    renderer.skinned = !spec.value("plain", false);
    for (const auto& slot : spec.value("slots", json::array()))
      renderer.materials.push_back(material(slot, error_));
    for (const auto& clip : spec.value("during", json::array()))
      if (clip.is_string()) renderer.shownDuring.push_back(clip.get<std::string>());
    // Looked up by name when the figure is posed, so the part it names may come later in the list.
    renderer.coloursOf = spec.value("coloursOf", std::string());
    // Overrides "active": a part tied to clips starts hidden until the player shows it for one of
    // them.
    if (!renderer.shownDuring.empty()) object.setActive(false);
    if (renderer.svg.empty()) addError(error_, "part " + object.name() + " has no svg");
  }

  const json& document_;
  std::string& error_;
  Vec2 boxSize_{1, 1};
  std::map<std::string, Vec2> pivots_;
  std::string idle_;
  std::shared_ptr<const AnimationLibrary> clips_;
};

}  // namespace

void buildArt(const std::filesystem::path& assetFolder, const json& spec, GameObject& parent,
              std::string& error) {
  const std::string file =
      spec.is_string() ? spec.get<std::string>() : spec.value("file", std::string());
  // Empty means no filter, so an empty "figures" list builds them all as well.
  std::set<std::string> only;
  if (spec.is_object())
    for (const auto& name : spec.value("figures", json::array()))
      if (name.is_string()) only.insert(name.get<std::string>());
  const auto document = json::parse(readFile(assetFolder / file), nullptr, false);
  if (file.empty() || document.is_discarded() || !document.is_object()) {
    addError(error, "art file \"" + file + "\" cannot be read");
    return;
  }
  ArtFile art(assetFolder, document, error);
  for (const auto& figure : document.value("figures", json::array())) {
    if (!figure.is_object()) continue;
    // The name is compared as the file gives it: a figure without one does not match "figure", the
    // name buildFigure would give it.
    if (!only.empty() && !only.contains(figure.value("name", std::string()))) continue;
    art.buildFigure(figure, parent);
  }
}

}  // namespace quillby
