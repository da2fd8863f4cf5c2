/*
 * Gives engine tests a small world of their own: a spy behaviour and an engine that runs a layout
 * passed in as a string. `SetUp()` registers the spy, writes the theme and starts the log capture.
 * A test then calls `start()`, which creates the engine and its scene; `spy()` and the tap helpers
 * read that scene, so they must come after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/BehaviourRegistry.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneLoader.hpp"
#include "support/TempFolder.hpp"

namespace quillby {

// A behaviour that records what reaches it, as a spy.
class recorder final : public Behaviour {
 public:
  recorder() {
    handle("plain", &recorder::plain);
    handle("withObject", &recorder::withObject);
    handle("withInt", &recorder::withInt);
    handle("withString", &recorder::withString);
  }
  void start() override { calls.push_back("start"); }
  // Frames are only counted, so `calls` stays short enough to compare whole, whatever number of
  // frames ran.
  void update() override { ++updates; }
  void plain() { calls.push_back("plain"); }
  // The handlers with an argument put its kind before its value, so `withInt(7)` leaves "int 7"
  // and `withString("7")` leaves "string 7".
  void withObject(GameObject& object) { calls.push_back("object " + object.name()); }
  void withInt(int value) { calls.push_back("int " + std::to_string(value)); }
  void withString(const std::string& value) { calls.push_back("string " + value); }
  std::vector<std::string> calls;
  int updates = 0;
};

// An engine on one layout written to a temp folder beside a small theme, with the recorder known
// to it: for tests of the engine and the layout loader.
class LayoutFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    registry.add<recorder>("recorder");
    write("theme.json", R"({"colours": {"sky": "#BDE6FF"},
      "styles": {"round": {"image": {"colour": "sky", "radius": 20, "raycast": true}},
                 "bigButton": {"style": "round", "button": {}, "text": {"size": 40}}}})");
    services.log = &log;
    log.startCapture();
  }
  void write(const std::string& name, const std::string& content) {
    std::ofstream(folder / name) << content;
  }
  Engine& start(const std::string& layout) {
    write("screen.json", layout);
    loader = std::make_unique<SceneLoader>(folder.path());
    engine = std::make_unique<Engine>(services, registry, *loader);
    EXPECT_TRUE(engine->loadScene("screen"));
    engine->step(1.0 / 60);
    return *engine;
  }
  // The cast is unchecked: it relies on `SetUp()` having registered this class under that name,
  // and the layout must contain one.
  recorder& spy() { return *static_cast<recorder*>(engine->scene()->behaviourOfType("recorder")); }
  void tapAt(Vec2 point) {
    const InputEvent input[] = {InputEvent::pointerDown(point), InputEvent::pointerUp(point)};
    engine->step(1.0 / 60, input);
  }
  void tap(const std::string& name) {
    tapAt(engine->scene()->rectOf(*engine->scene()->find(name)).centre());
  }

  TempFolder folder;
  Log log;
  Services services;
  BehaviourRegistry registry;
  std::unique_ptr<SceneLoader> loader;
  // Declared last and so destroyed first, while the loader and registry it was built on still
  // exist.
  std::unique_ptr<Engine> engine;
};

}  // namespace quillby
