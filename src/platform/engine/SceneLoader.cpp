/*
 * Turns a JSON layout into a scene's tree of objects and connects their events to behaviours.
 * `SceneLoader` finds and parses the file, then a `Builder` made for that one load works in
 * passes: it builds every object depth first, the behaviours are attached to the scene, the queued
 * bindings are wired, and the panels' button names are checked. The order matters because bindings
 * and panel keys may name things built later than the object that mentions them. Faults inside a
 * layout are reported to the scene and that piece is skipped or given a fallback, so the rest of
 * the screen still appears.
 */
#include "platform/engine/SceneLoader.hpp"

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/art/ArtBuilder.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/BehaviourRegistry.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Line.hpp"
#include "platform/engine/PanelKeys.hpp"
#include "platform/engine/PointerHandler.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Slider.hpp"
#include "platform/engine/Text.hpp"
#include "platform/engine/TextFits.hpp"
#include "platform/engine/TileGrid.hpp"
#include "platform/physics/RigidBody.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// One layout binding waiting for the whole tree, since a button may name a behaviour that stands
// further down the layout.
struct PendingWire {
  // Not owned. Children are held by pointer in the tree, so the address stays good while more
  // siblings are added between queueing and wiring.
  GameObject* object;
  std::string event;  // "onClick" for buttons, the field's event name for input fields
  HandlerBinding binding;
};

class Builder {
 public:
  Builder(Scene& scene, const Theme& theme, const BehaviourRegistry& registry,
          std::filesystem::path folder)
      : scene_(scene), theme_(theme), registry_(registry), folder_(std::move(folder)) {}

  void build(const json& spec, GameObject& parent) {
    // The include is resolved first, so a style named only in the shared piece is applied too.
    // From here on the readers see one flat description and need not know where a value came from.
    const json merged = withStyles(withInclude(spec, 0));
    const std::string name = merged.value("name", std::string("object"));
    GameObject& object = parent.createChild(name);
    object.setTag(merged.value("tag", std::string()));
    object.setActive(merged.value("active", true));
    if (auto rect = merged.find("rect"); rect != merged.end()) readRect(*rect, object);
    if (auto image = merged.find("image"); image != merged.end()) readImage(*image, object);
    if (auto text = merged.find("text"); text != merged.end()) readText(*text, object);
    if (auto shared = merged.find("sharedTextSize"); shared != merged.end() && shared->is_string())
      object.add<SharedTextSize>().group = shared->get<std::string>();
    if (auto button = merged.find("button"); button != merged.end()) readButton(*button, object);
    if (auto input = merged.find("input"); input != merged.end()) readInput(*input, object);
    if (auto slider = merged.find("slider"); slider != merged.end()) readSlider(*slider, object);
    if (auto behaviours = merged.find("behaviours"); behaviours != merged.end())
      readBehaviours(*behaviours, object);
    if (auto audio = merged.find("audio"); audio != merged.end()) readAudio(*audio, object);
    if (auto art = merged.find("art"); art != merged.end()) readArt(*art, object);
    readKit(merged, object);
    readPanelKeys(merged, object);
    if (auto body = merged.find("body"); body != merged.end()) readBody(*body, object);
    // Children come last, after any objects made by the art and the tile grid, which therefore
    // stand before them in the tree and are drawn under them.
    if (auto children = merged.find("children"); children != merged.end() && children->is_array())
      for (const auto& child : *children) build(child, object);
  }

  void wireAll() {
    const BindingResolver resolver = makeResolver();
    for (const auto& pending : pending_) {
      // A binding to an unknown behaviour or handler is reported and dropped here; the other
      // bindings of the same object are still wired.
      if (!handlerExists(pending.binding)) continue;
      if (pending.event == "onClick") {
        // The component is there for certain: the reader that queued the event added it to the
        // object first. A new event name needs a branch here as well as a reader that queues it.
        pending.object->get<Button>()->wire(*pending.object, pending.binding, resolver);
      } else if (PointerHandler::isEventName(pending.event)) {
        pending.object->get<PointerHandler>()->wire(*pending.object, pending.event, pending.binding,
                                                    resolver);
      } else if (pending.event == "onCollisionEnter") {
        pending.object->get<RigidBody>()->wire(*pending.object, pending.binding, resolver);
      } else if (Slider* slider = pending.object->get<Slider>();
                 slider != nullptr && pending.object->get<InputField>() == nullptr) {
        // Sliders and input fields both raise "onValueChanged", so the name alone cannot choose.
        // An object with a slider and no input field goes here; one that has an input field goes
        // to the field below.
        slider->wire(*pending.object, pending.binding, resolver);
      } else {
        pending.object->get<InputField>()->wire(*pending.object, pending.event, pending.binding,
                                                resolver);
      }
    }
  }

  void checkPanelKeys() {
    for (GameObject* panel : pendingKeys_) {
      const auto& keys = *panel->get<PanelKeys>();
      std::vector<std::string> named{keys.defaultButton, keys.cancelButton};
      for (const auto& entry : keys.shortcuts) named.push_back(entry.second);
      for (const auto& name : named) {
        // An empty name means that key was not set for the panel, which is allowed.
        if (name.empty()) continue;
        // A name with a slash is followed as a path from the panel; a plain name may stand at any
        // depth below it. This pass only reports: the keys stay as the layout gave them.
        GameObject* found = name.find('/') != std::string::npos ? panel->findPath(name)
                                                                : panel->findDescendant(name);
        if (found == nullptr || found->get<Button>() == nullptr)
          error("panel \"" + panel->name() + "\" names \"" + name +
                "\", which is not a button in it");
      }
    }
  }

 private:
  void error(const std::string& message) { scene_.reportError(message); }

  // A layout piece shared by several screens: the object is the piece's root with the object's
  // own values over it; behaviours and children of both are kept, the piece's first.
  json withInclude(const json& spec, int depth) {
    const auto include = spec.find("include");
    if (include == spec.end()) return spec;
    // Bounds pieces that include each other in a circle. Depths 0 to 7 are followed; an include
    // met at depth 8 is reported and left out.
    constexpr int kMaxDepth = 8;
    json own = spec;
    own.erase("include");
    const std::string file = include->is_string() ? include->get<std::string>() : "";
    std::ifstream stream(folder_ / file);
    // Parsing without exceptions gives a discarded value for broken JSON, and a missing file gives
    // null. Neither is an object, so both end in the error below, and the object is then built
    // from its own values alone.
    json piece = stream ? json::parse(stream, nullptr, false) : json();
    if (file.empty() || !piece.is_object() || depth >= kMaxDepth) {
      error("layout piece " + include->dump() + " cannot be read");
      return own;
    }
    // The piece's own include is resolved before the object's values go over it, so the outermost
    // layout has the last word.
    piece = withInclude(piece, depth + 1);
    // These two lists are joined by hand, because a merge patch replaces an array as a whole and
    // would drop the piece's entries.
    for (const char* list : {"behaviours", "children"}) {
      if (!own.contains(list)) continue;
      if (!piece.contains(list)) piece[list] = json::array();
      if (piece[list].is_array() && own[list].is_array())
        for (const auto& entry : own[list]) addOrReplace(piece[list], entry);
      // Taken out of the object's values, or the patch below would put the short list back over
      // the joined one.
      own.erase(list);
    }
    // A merge patch goes into nested objects and removes keys whose new value is null, so a layout
    // can change one field of the piece's "text" and keep the rest, or drop its "image" with null.
    piece.merge_patch(own);
    return piece;
  }

  // A behaviour the object names again replaces the piece's one (to give it fields).
  static void addOrReplace(json& list, const json& entry) {
    const auto typeOf = [](const json& value) {
      return value.is_string() ? value.get<std::string>() : value.value("type", std::string());
    };
    // Behaviours are written as a bare name or as an object with a "type". Entries without either,
    // such as ordinary child objects, are simply appended. With a piece listing "A", "B" and an
    // object listing {"type": "B", "fields": {...}}, the result is "A" and then the new "B", in
    // the old one's place.
    const bool behaviour = entry.is_string() || entry.contains("type");
    if (behaviour)
      for (auto& existing : list)
        if ((existing.is_string() || existing.contains("type")) &&
            typeOf(existing) == typeOf(entry))
          return void(existing = entry);
    list.push_back(entry);
  }

  json withStyles(const json& spec) {
    json merged = json::object();
    const auto styles = spec.find("style");
    if (styles != spec.end()) {
      // A single style name is treated as a list of one.
      const json names = styles->is_array() ? *styles : json::array({*styles});
      for (const auto& name : names) {
        const json* style = name.is_string() ? theme_.style(name.get<std::string>()) : nullptr;
        if (style == nullptr) {
          error("unknown style " + name.dump());
          continue;
        }
        // Styles may build on other styles, so the style is flattened before it is merged. Later
        // names win over earlier ones: with ["a", "b"], where both set a radius, b's radius stays,
        // while a colour set only by a is kept.
        merged.merge_patch(withStyles(*style));
      }
    }
    json own = spec;
    own.erase("style");
    // Children are the object's own, never merged with a style's.
    if (own.contains("children")) merged.erase("children");
    // The object's own values go on last and win over every style. The "style" key was erased
    // above, so it does not reach the result.
    merged.merge_patch(own);
    return merged;
  }

  Vec2 vec2(const json& value, Vec2 fallback) {
    if (value.is_array() && value.size() >= 2 && value[0].is_number() && value[1].is_number())
      return {value[0].get<float>(), value[1].get<float>()};
    // One number stands for both parts: 40 gives (40, 40).
    if (value.is_number()) return {value.get<float>(), value.get<float>()};
    error("expected a pair of numbers, got " + value.dump());
    return fallback;
  }

  Vec3 vec3(const json& value, Vec3 fallback) {
    if (value.is_array() && value.size() >= 2) {
      // The third number is optional: [2, 2] over a scale of (1, 1, 1) gives (2, 2, 1). Unlike
      // `vec2`, a lone number is refused.
      const float z =
          value.size() >= 3 && value[2].is_number() ? value[2].get<float>() : fallback.z;
      const Vec2 xy = vec2(value, {fallback.x, fallback.y});
      return {xy.x, xy.y, z};
    }
    error("expected two or three numbers, got " + value.dump());
    return fallback;
  }

  std::optional<Vec2> namedAnchor(const std::string& name) {
    // y grows downwards, so the bottom anchors have y = 1.
    static const std::map<std::string, Vec2> anchors{
        {"topLeft", {0, 0}},    {"top", {0.5f, 0}},       {"topRight", {1, 0}},
        {"left", {0, 0.5f}},    {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottomLeft", {0, 1}}, {"bottom", {0.5f, 1}},    {"bottomRight", {1, 1}}};
    auto it = anchors.find(name);
    if (it == anchors.end()) return std::nullopt;
    return it->second;
  }

  void readRect(const json& spec, GameObject& object) {
    RectTransform& rect = object.rect();
    // "size" chooses between two ways to place an object: a fixed size hung from one anchor point,
    // or, without it, edges that follow the parent's. The anchorMin, anchorMax, offset and inset
    // keys are read only in the second.
    if (spec.contains("size")) {
      Vec2 anchor{0.5f, 0.5f};
      Vec2 pivot{0.5f, 0.5f};
      if (auto named = spec.find("anchor"); named != spec.end()) {
        if (named->is_string()) {
          auto point = namedAnchor(named->get<std::string>());
          if (!point) error("unknown anchor " + named->dump());
          // A named anchor sets the pivot as well, so "topRight" puts the object's own top right
          // corner at that point. An anchor given as numbers leaves the pivot at the centre. An
          // explicit "pivot" below overrides either.
          anchor = pivot = point.value_or(anchor);
        } else {
          anchor = vec2(*named, anchor);
        }
      }
      if (spec.contains("pivot")) pivot = vec2(spec["pivot"], pivot);
      const Vec2 position = spec.contains("pos") ? vec2(spec["pos"], {}) : Vec2{};
      // For "topRight", size [100, 40] and pos [-10, 10], anchor and pivot are (1, 0), the offsets
      // become (-110, 10) and (-10, 50), and the object sits 10 units in from the parent's right
      // and top edges.
      rect = RectTransform::anchored(anchor, position, vec2(spec["size"], {}), pivot);
    } else {
      if (spec.contains("anchorMin")) rect.anchorMin = vec2(spec["anchorMin"], rect.anchorMin);
      if (spec.contains("anchorMax")) rect.anchorMax = vec2(spec["anchorMax"], rect.anchorMax);
      if (spec.contains("offsetMin")) rect.offsetMin = vec2(spec["offsetMin"], rect.offsetMin);
      if (spec.contains("offsetMax")) rect.offsetMax = vec2(spec["offsetMax"], rect.offsetMax);
      if (auto inset = spec.find("inset"); inset != spec.end()) {
        // Sides run left, top, right, bottom, and replace any offsets read above. The last two are
        // negated because offsets are added to the right and bottom edges: [10, 20, 30, 40] in a
        // 400 by 300 parent leaves a rect of 360 by 240 at (10, 20).
        std::vector<float> sides(4, 0);
        if (inset->is_number()) sides.assign(4, inset->get<float>());
        if (inset->is_array() && inset->size() == 4)
          for (int i = 0; i < 4; ++i) sides[i] = (*inset)[i].get<float>();
        rect.offsetMin = {sides[0], sides[1]};
        rect.offsetMax = {-sides[2], -sides[3]};
      }
      if (spec.contains("pivot")) rect.pivot = vec2(spec["pivot"], rect.pivot);
    }
    // Scale, rotation and aspect must be read after the placement, since the fixed-size branch
    // assigns a whole new rect and would reset them.
    if (spec.contains("scale")) rect.scale = vec3(spec["scale"], rect.scale);
    if (spec.contains("rotation")) rect.rotation = vec3(spec["rotation"], rect.rotation);
    if (auto aspect = spec.find("aspect"); aspect != spec.end()) {
      // Zero already means "no aspect" in the rect, and fitting divides by the value, so only
      // positive numbers are let through.
      if (aspect->is_number() && aspect->get<float>() > 0)
        rect.aspect = aspect->get<float>();
      else
        error("\"aspect\" of " + object.path() + " must be a positive number");
    }
  }

  Colour colour(const json& value, Colour fallback) {
    if (value.is_string())
      if (auto parsed = theme_.colour(value.get<std::string>())) return *parsed;
    // Reached both for a value that is not a string and for a string the theme cannot resolve; the
    // caller's fallback, usually the component's present colour, is kept.
    error("unknown colour " + value.dump());
    return fallback;
  }

  std::optional<LocalizedKey> localizedKey(const json& value) {
    if (value.is_array() && value.size() == 2 && value[0].is_string() && value[1].is_string())
      return LocalizedKey{value[0].get<std::string>(), value[1].get<std::string>()};
    error("a localized text needs [table, key], got " + value.dump());
    return std::nullopt;
  }

  TextAlign align(const json& value) {
    const std::string name = value.is_string() ? value.get<std::string>() : "";
    if (name == "left") return TextAlign::Left;
    if (name == "right") return TextAlign::Right;
    // Anything unknown, including a value that is not a string, is reported and shown centred.
    if (name != "centre") error("unknown alignment " + value.dump());
    return TextAlign::Centre;
  }

  // "defaultButton", "cancelButton" and "shortcutKeys" mark a panel for the keyboard; the named
  // buttons must be inside it.
  void readPanelKeys(const json& spec, GameObject& object) {
    const bool marked = spec.contains("defaultButton") || spec.contains("cancelButton") ||
                        spec.contains("shortcutKeys");
    if (!marked) return;
    auto& keys = object.add<PanelKeys>();
    keys.defaultButton = spec.value("defaultButton", std::string());
    keys.cancelButton = spec.value("cancelButton", std::string());
    if (auto shortcuts = spec.find("shortcutKeys"); shortcuts != spec.end()) {
      if (!shortcuts->is_object()) return error("\"shortcutKeys\" must map keys to buttons");
      for (const auto& [key, button] : shortcuts->items())
        if (button.is_string()) keys.shortcuts[key] = button.get<std::string>();
    }
    // The panel's children are not built yet at this point, so the names can only be checked once
    // the whole tree stands.
    pendingKeys_.push_back(&object);
  }

  void readImage(const json& spec, GameObject& object) {
    auto& image = object.add<Image>();
    image.sprite = spec.value("sprite", std::string());
    if (spec.contains("file")) image.showFile(spec.value("file", std::string()));
    if (spec.contains("colour")) image.colour = colour(spec["colour"], image.colour);
    image.cornerRadius = spec.value("radius", 0.0f);
    image.borderWidth = spec.value("border", 0.0f);
    if (spec.contains("borderColour"))
      image.borderColour = colour(spec["borderColour"], image.borderColour);
    image.shadowOffset = spec.value("shadow", 0.0f);
    image.preserveAspect = spec.value("preserveAspect", true);
    image.raycastTarget = spec.value("raycast", false);
  }

  void readText(const json& spec, GameObject& object) {
    auto& text = object.add<Text>();
    if (spec.contains("text")) text.setText(spec.value("text", std::string()));
    if (spec.contains("localized"))
      if (auto key = localizedKey(spec["localized"])) text.localize(*key);
    text.fontSize = spec.value("size", text.fontSize);
    if (spec.contains("colour")) text.colour = colour(spec["colour"], text.colour);
    if (spec.contains("align")) text.align = align(spec["align"]);
    text.bold = spec.value("bold", false);
    // "spill" changes nothing. "shrink" is not an overflow mode of its own: it sets how small the
    // text may become and leaves `overflow` at its default.
    const std::string overflow = spec.value("overflow", std::string("spill"));
    if (overflow == "ellipsis") text.overflow = TextOverflow::Ellipsis;
    if (overflow == "shrink") text.smallestFraction = Text::kShrinkFraction;
    if (overflow != "spill" && overflow != "ellipsis" && overflow != "shrink")
      error("unknown text overflow \"" + overflow + "\"");
  }

  std::optional<HandlerBinding> binding(const json& spec) {
    // A binding is either the bare string "behaviour.handler" or an object with that string under
    // "call" and an optional "arg".
    const json call = spec.is_object() ? spec.value("call", json()) : spec;
    if (!call.is_string()) {
      error("a handler binding needs \"behaviour.handler\", got " + spec.dump());
      return std::nullopt;
    }
    const std::string target = call.get<std::string>();
    // Split at the last dot, so the behaviour's part may hold dots itself: "a.b.c" means handler
    // "c" of "a.b". Both parts must be non-empty.
    const auto dot = target.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) {
      error("a handler binding needs \"behaviour.handler\", got \"" + target + "\"");
      return std::nullopt;
    }
    HandlerBinding result{target.substr(0, dot), target.substr(dot + 1)};
    if (!spec.is_object() || !spec.contains("arg")) return result;
    const json& arg = spec["arg"];
    // A bare string here is one of three keywords. To pass literal text, even the word "self", a
    // layout writes {"string": "self"}; {"int": 3} passes a number, and 2.5 is refused there.
    if (arg == "self") {
      result.argument = HandlerBinding::Argument::Self;
    } else if (arg == "value") {
      result.argument = HandlerBinding::Argument::EventValue;
    } else if (arg == "other") {
      result.argument = HandlerBinding::Argument::Other;
    } else if (arg.is_object() && arg.contains("int") && arg["int"].is_number_integer()) {
      result.argument = HandlerBinding::Argument::Int;
      result.intValue = arg["int"].get<int>();
    } else if (arg.is_object() && arg.contains("string") && arg["string"].is_string()) {
      result.argument = HandlerBinding::Argument::String;
      result.stringValue = arg["string"].get<std::string>();
    } else if (arg.is_object() && arg.contains("object") && arg["object"].is_string()) {
      result.argument = HandlerBinding::Argument::Object;
      result.stringValue = arg["object"].get<std::string>();
    } else {
      error("unknown handler argument " + arg.dump());
      return std::nullopt;
    }
    return result;
  }

  void queueBindings(const json& spec, GameObject& object, const std::string& event) {
    // An event takes one binding or a list. They are queued in the order written, and an entry
    // that cannot be read is dropped without losing its neighbours.
    const json list = spec.is_array() ? spec : json::array({spec});
    for (const auto& entry : list)
      if (auto parsed = binding(entry)) pending_.push_back({&object, event, *parsed});
  }

  void readButton(const json& spec, GameObject& object) {
    auto& button = object.add<Button>();
    button.interactable = spec.value("interactable", true);
    if (spec.contains("onClick")) queueBindings(spec["onClick"], object, "onClick");
  }

  void readInput(const json& spec, GameObject& object) {
    auto& field = object.add<InputField>();
    field.setTextWithoutNotify(spec.value("text", std::string()));
    field.placeholder = spec.value("placeholder", std::string());
    if (spec.contains("placeholderLocalized"))
      field.placeholderLocalized = localizedKey(spec["placeholderLocalized"]);
    field.characterLimit = spec.value("limit", 0u);
    field.readOnly = spec.value("readOnly", false);
    field.fontSize = spec.value("size", field.fontSize);
    if (spec.contains("colour")) field.textColour = colour(spec["colour"], field.textColour);
    if (spec.contains("align")) field.align = align(spec["align"]);
    for (const char* event : {"onSelect", "onValueChanged", "onSubmit", "onEndEdit"})
      if (spec.contains(event)) queueBindings(spec[event], object, event);
  }

  void readSlider(const json& spec, GameObject& object) {
    auto& slider = object.add<Slider>();
    slider.minimum = spec.value("min", 0.0f);
    slider.maximum = spec.value("max", 1.0f);
    // The range is set first because a slider without a "value" starts at the minimum just read.
    slider.setValueWithoutNotify(spec.value("value", slider.minimum));
    if (spec.contains("fill")) slider.fillColour = colour(spec["fill"], slider.fillColour);
    if (spec.contains("track")) slider.trackColour = colour(spec["track"], slider.trackColour);
    if (spec.contains("onValueChanged"))
      queueBindings(spec["onValueChanged"], object, "onValueChanged");
  }

  void readBehaviours(const json& spec, GameObject& object) {
    if (!spec.is_array()) {
      error("\"behaviours\" must be a list");
      return;
    }
    for (const auto& entry : spec) {
      const std::string type =
          entry.is_string() ? entry.get<std::string>() : entry.value("type", std::string());
      // The registry gives nothing for a name it does not know; the object is then built without
      // that behaviour.
      auto behaviour = registry_.create(type);
      if (!behaviour) {
        error("unknown behaviour \"" + type + "\" on " + object.path());
        continue;
      }
      BehaviourFields fields;
      if (entry.is_object() && entry.contains("fields") && entry["fields"].is_object())
        for (const auto& [key, value] : entry["fields"].items())
          fields[key] = value.is_string() ? value.get<std::string>() : value.dump();
      behaviour->configure(fields);
      object.adopt(std::move(behaviour));
      // `adopt` has taken ownership, so the local pointer is empty by now and the behaviour is
      // reached as the newest component. The fields can be moved away here because `configure` has
      // already used them.
      setFields(*object.components().back(), std::move(fields));
    }
  }

  void setFields(Component& component, BehaviourFields fields);

  // An audio source with its clip read now, so that a tap never waits for the disk.
  void readAudio(const json& spec, GameObject& object) {
    if (!spec.is_object()) {
      error("\"audio\" of " + object.path() + " must be an object");
      return;
    }
    auto& source = object.add<AudioSource>(AudioContext::of(scene_.services()));
    const std::string clip = spec.value("clip", std::string());
    // A clip that fails to load counts as an error only when there is a sound service; a run
    // without one stays quiet. An empty name makes a source with no clip.
    if (!clip.empty() && !source.setClip(clip) && scene_.services().sounds != nullptr)
      error("audio of " + object.path() + ": clip \"" + clip + "\" cannot be loaded");
    source.setVolume(spec.value("volume", 1.0f));
    source.setLoop(spec.value("loop", false));
    source.playOnAwake = spec.value("playOnAwake", false);
    source.soundEffect = spec.value("effect", true);
  }

  // A physics body: {"type": "dynamic", "shape": "box", "gravityScale": -5, "sensor": false,
  // "bullet": false, "group": 0, "velocity": [0, 0], "onCollisionEnter": binding}.
  void readBody(const json& spec, GameObject& object) {
    if (!spec.is_object()) {
      error("\"body\" of " + object.path() + " must be an object");
      return;
    }
    auto& body = object.add<RigidBody>();
    const std::string type = spec.value("type", std::string("dynamic"));
    // "dynamic" matches no assignment: it leaves the body at its default type. An unknown word is
    // reported and ends up the same way, as does an unknown shape below.
    if (type == "static")
      body.type = BodyType::Static;
    else if (type == "kinematic")
      body.type = BodyType::Kinematic;
    else if (type != "dynamic")
      error("unknown body type \"" + type + "\" on " + object.path());
    const std::string shape = spec.value("shape", std::string("box"));
    if (shape == "circle")
      body.shape = BodyShape::Circle;
    else if (shape != "box")
      error("unknown body shape \"" + shape + "\" on " + object.path());
    body.gravityScale = spec.value("gravityScale", 1.0f);
    body.sensor = spec.value("sensor", false);
    body.bullet = spec.value("bullet", false);
    body.group = spec.value("group", 0);
    if (spec.contains("velocity")) body.setVelocity(vec2(spec["velocity"], {}));
    if (spec.contains("onCollisionEnter"))
      queueBindings(spec["onCollisionEnter"], object, "onCollisionEnter");
  }

  // Figures of an art file (characters, pets) built as the object's first children.
  void readArt(const json& spec, GameObject& object) {
    std::string problems;
    // Problems are gathered into one string, so they give a single report that names the object.
    buildArt(scene_.services().assetFolder, spec, object, problems);
    if (!problems.empty()) error("art of " + object.path() + ": " + problems);
  }

  // The screen kit: drag input, scroll views, lines and tile grids. Tiles are built before the
  // object's own children, so a line among those children lies over them.
  void readKit(const json& spec, GameObject& object) {
    if (auto pointer = spec.find("pointer"); pointer != spec.end()) readPointer(*pointer, object);
    if (auto scroll = spec.find("scroll"); scroll != spec.end()) readScroll(*scroll, object);
    if (auto line = spec.find("line"); line != spec.end()) readLine(*line, object);
    if (auto grid = spec.find("tileGrid"); grid != spec.end()) readTileGrid(*grid, object);
  }

  void readPointer(const json& spec, GameObject& object) {
    // An empty "pointer" object is enough to add the handler; the events in it are optional.
    object.add<PointerHandler>();
    for (const char* event : {"onPointerDown", "onDrag", "onPointerEnter", "onPointerUp"})
      if (spec.contains(event)) queueBindings(spec[event], object, event);
  }

  void readScroll(const json& spec, GameObject& object) {
    auto& view = object.add<ScrollView>();
    view.templateName = spec.value("template", view.templateName);
    view.spacing = spec.value("spacing", view.spacing);
    view.padding = spec.value("padding", view.padding);
    view.wheelStep = spec.value("wheelStep", view.wheelStep);
    if (spec.contains("bar")) view.barColour = colour(spec["bar"], view.barColour);
  }

  void readLine(const json& spec, GameObject& object) {
    auto& line = object.add<Line>();
    if (spec.contains("from")) line.from = vec2(spec["from"], line.from);
    if (spec.contains("to")) line.to = vec2(spec["to"], line.to);
    line.width = spec.value("width", line.width);
    if (spec.contains("colour")) line.setColour(colour(spec["colour"], line.startColour));
    // Read after "colour", so that an end colour of its own has the last word.
    if (spec.contains("endColour")) line.endColour = colour(spec["endColour"], line.endColour);
  }

  // `rows` by `columns` copies of `tile`, each tagged "row,column" counted from 1 and named
  // after the tile with that tag ("tile2,5"); the grid keeps the shape that makes them square.
  void readTileGrid(const json& spec, GameObject& grid) {
    const int rows = spec.value("rows", 0), columns = spec.value("columns", 0);
    if (rows <= 0 || columns <= 0 || !spec.contains("tile") || !spec["tile"].is_object()) {
      error("\"tileGrid\" of " + grid.path() + " needs rows, columns and a tile");
      return;
    }
    const float spacing = spec.value("spacing", 0.0f);
    grid.rect().aspect = static_cast<float>(columns) / static_cast<float>(rows);
    const json& tile = spec["tile"];
    const std::string name = tile.value("name", std::string("tile"));
    for (int row = 1; row <= rows; ++row)
      for (int column = 1; column <= columns; ++column) {
        // The whole description is built again for every cell, so each tile gets its own
        // components and its own queued bindings, with "self" meaning that tile.
        build(tile, grid);
        // A build adds exactly one direct child to its parent, so the last child is the tile just
        // made. Tiles are made row by row: with 5 columns, the tile in row 2, column 3 is the
        // eighth.
        GameObject& copy = *grid.children().back();
        // The tag is set before the name, which is put together from it.
        copy.setTag(tileTag(row, column));
        copy.setName(name + copy.tag());
        placeInGrid(copy.rect(), row, column, rows, columns, spacing);
      }
  }

  bool handlerExists(const HandlerBinding& binding) {
    // The same lookup the resolver makes when the event fires: the first behaviour of that type in
    // tree order. With several of one type in a scene, only the first can be reached by a binding.
    Behaviour* behaviour = scene_.behaviourOfType(binding.behaviour);
    if (behaviour == nullptr) {
      error("no behaviour \"" + binding.behaviour + "\" for handler " + binding.behaviour + "." +
            binding.handler);
      return false;
    }
    if (behaviour->handler(binding.handler) == nullptr) {
      error("behaviour \"" + binding.behaviour + "\" has no handler \"" + binding.handler + "\"");
      return false;
    }
    return true;
  }

  BindingResolver makeResolver() {
    // The returned functions outlive this builder, which is gone when the load ends, so they
    // capture the scene and never `this`.
    Scene* scene = &scene_;
    return [scene](const HandlerBinding& binding, GameObject& self) -> EventCallable {
      GameObject* selfPointer = &self;
      return [scene, binding, selfPointer](const std::string& eventValue) {
        // Looked up anew at every event instead of keeping a pointer, so a behaviour removed after
        // the wiring leads to a report and not to a stale pointer.
        Behaviour* behaviour = scene->behaviourOfType(binding.behaviour);
        const Behaviour::Handler* handler =
            behaviour != nullptr ? behaviour->handler(binding.handler) : nullptr;
        if (handler == nullptr) {
          scene->reportError("handler " + binding.behaviour + "." + binding.handler + " is gone");
          return;
        }
        HandlerArgument argument;
        switch (binding.argument) {
          case HandlerBinding::Argument::None:
            break;
          case HandlerBinding::Argument::Self:
          case HandlerBinding::Argument::Other:  // resolved for the other object itself
            argument = selfPointer;
            break;
          case HandlerBinding::Argument::Int:
            argument = binding.intValue;
            break;
          case HandlerBinding::Argument::String:
            argument = binding.stringValue;
            break;
          case HandlerBinding::Argument::EventValue:
            argument = eventValue;
            break;
          case HandlerBinding::Argument::Object:
            // Found when the event fires, so objects added after the load count too. A missing
            // object is reported, but the handler still runs and receives a null pointer.
            argument = scene->find(binding.stringValue);
            if (std::get<GameObject*>(argument) == nullptr)
              scene->reportError("handler argument \"" + binding.stringValue + "\" is missing");
            break;
        }
        (*handler)(argument);
      };
    };
  }

  Scene& scene_;
  const Theme& theme_;
  const BehaviourRegistry& registry_;
  std::filesystem::path folder_;
  std::vector<PendingWire> pending_;
  std::vector<GameObject*> pendingKeys_;
};

}  // namespace

// Behaviours keep the fields the layout gave them, so that copies are configured alike.
void Builder::setFields(Component& component, BehaviourFields fields) {
  // The cast is unchecked: callers must pass a component that is a behaviour, as `readBehaviours`
  // does with the one it has just adopted.
  static_cast<Behaviour&>(component).setLayoutFields(std::move(fields));
}

SceneLoader::SceneLoader(std::filesystem::path sceneFolder) : folder_(std::move(sceneFolder)) {
  std::string error;
  theme_.load(folder_ / "theme.json", error);
  // There is no scene to report to yet, so the message is kept and every later load repeats it to
  // its own scene. A theme that failed does not stop layouts from loading.
  themeError_ = error;
}

void SceneLoader::addLayoutFolder(std::filesystem::path folder) {
  moreFolders_.push_back(std::move(folder));
}

std::filesystem::path SceneLoader::fileOf(std::string_view name) const {
  const std::string file = std::string(name) + ".json";
  // The main folder wins over the added ones, which are tried in the order they were added. If no
  // folder has the file, the main folder's path is returned, so `exists` answers false and `load`
  // names that path in its error.
  if (std::filesystem::is_regular_file(folder_ / file)) return folder_ / file;
  for (const auto& folder : moreFolders_)
    if (std::filesystem::is_regular_file(folder / file)) return folder / file;
  return folder_ / file;
}

bool SceneLoader::exists(std::string_view name) const {
  return std::filesystem::is_regular_file(fileOf(name));
}

bool SceneLoader::load(std::string_view name, Scene& scene, const BehaviourRegistry& registry) {
  if (!themeError_.empty()) scene.reportError(themeError_);
  const auto file = fileOf(name);
  std::ifstream stream(file);
  if (!stream) {
    scene.reportError("layout " + file.string() + " cannot be read");
    return false;
  }
  const auto document = json::parse(stream, nullptr, false);
  if (document.is_discarded() || !document.is_object() || !document.contains("objects") ||
      !document["objects"].is_array()) {
    scene.reportError("layout " + file.string() + " is not a valid layout");
    return false;
  }
  // Shared pieces are looked up in the main folder, even when the layout itself came from an added
  // one.
  Builder builder(scene, theme_, registry, folder_);
  for (const auto& object : document["objects"]) builder.build(object, scene.root());
  // Attached only once the whole tree is built, and before any event is wired to a handler.
  for (Behaviour* behaviour : scene.behaviours()) behaviour->attachTo(scene);
  builder.wireAll();
  builder.checkPanelKeys();
  // True means the layout could be read; errors in single objects were reported along the way and
  // do not change the answer.
  return true;
}

}  // namespace quillby
