#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.hpp"

namespace quillby {

// A small state machine of named states driven by bool and trigger parameters. The state shown
// is the state of the first rule whose bool is true (rules in the order given), else the default
// state. Playing a state from code restarts it; playing "Any State" re-enters the machine and
// restarts whatever state the parameters pick. An animation player on the same object plays the
// state's clip.
class Animator final : public Component {
 public:
  static constexpr std::string_view kAnyState = "Any State";

  struct Rule {
    std::string parameter;
    std::string state;
  };

  bool enabled = true;

  void setRules(std::vector<Rule> rules, std::string defaultState);
  // Bools that stand for a passing reaction: setting one clears the others, so that the latest
  // reaction shows, and each clears itself once its state has played through (`finished`).
  void setPassing(std::set<std::string, std::less<>> bools);
  void setBool(std::string_view name, bool value);
  // The clip of `state` has played to its end: the passing bools that led to it clear.
  void finished(std::string_view state);
  bool getBool(std::string_view name) const;
  // A trigger stays set until the state it leads to has been entered (consumeTrigger).
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool consumeTrigger(std::string_view name);
  // Forces a state (restarting it), or re-enters the machine for "Any State".
  void play(std::string_view state);

  // The state the parameters pick, or the state played from code until a parameter changes.
  const std::string& state() const;
  // Changes whenever the state must start again from its beginning.
  std::uint64_t restarts() const { return restarts_; }

  std::unique_ptr<Component> cloneFor(GameObject&) const override {
    return std::make_unique<Animator>(*this);
  }

 private:
  void reevaluate();

  std::vector<Rule> rules_;
  std::string defaultState_;
  std::map<std::string, bool, std::less<>> bools_;
  std::set<std::string, std::less<>> triggers_;
  std::set<std::string, std::less<>> passing_;
  std::string state_;
  std::uint64_t restarts_ = 0;
};

}  // namespace quillby
