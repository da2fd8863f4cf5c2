/*
 * Picks one state from bool parameters. Changing a bool's value, clearing finished passing bools
 * or setting new rules leads to reevaluate, which takes the first rule that holds and raises
 * restarts_ when the state differs. Triggers are only stored until consumed and take no part in
 * the choice.
 */
#include "platform/engine/Animator.hpp"

namespace quillby {

void Animator::setRules(std::vector<Rule> rules, std::string defaultState) {
  rules_ = std::move(rules);
  defaultState_ = std::move(defaultState);
  reevaluate();
}

void Animator::setPassing(std::set<std::string, std::less<>> bools) {
  passing_ = std::move(bools);
}

void Animator::setBool(std::string_view name, bool value) {
  // The others are cleared before reevaluate runs below; otherwise an earlier rule of another
  // passing bool would still win.
  if (value && passing_.contains(name))
    for (const std::string& other : passing_)
      if (other != name) bools_[other] = false;
  auto it = bools_.find(name);
  // A bool that was never set counts as false, so setting it to false is no change, while setting
  // it to true is.
  const bool changed = it == bools_.end() ? value : it->second != value;
  bools_[std::string(name)] = value;
  if (changed) reevaluate();
}

bool Animator::getBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::setTrigger(std::string_view name) {
  triggers_.emplace(name);
}

void Animator::resetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::consumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end()) return false;
  triggers_.erase(it);
  return true;
}

void Animator::play(std::string_view state) {
  if (state == kAnyState) {
    reevaluate();
  } else {
    state_ = std::string(state);
  }
  // Raised even when the state stays the same, so that playing the current state restarts it.
  ++restarts_;
}

void Animator::finished(std::string_view state) {
  bool cleared = false;
  // Several rules may lead to the same state, so all their passing bools are cleared before a
  // state is picked again, once.
  for (const Rule& rule : rules_)
    if (rule.state == state && passing_.contains(rule.parameter) && getBool(rule.parameter)) {
      bools_[rule.parameter] = false;
      cleared = true;
    }
  if (cleared) reevaluate();
}

const std::string& Animator::state() const {
  return state_;
}

void Animator::reevaluate() {
  std::string next = defaultState_;
  for (const Rule& rule : rules_) {
    if (getBool(rule.parameter)) {
      next = rule.state;
      break;
    }
  }
  if (next != state_) {
    state_ = std::move(next);
    ++restarts_;
  }
}

}  // namespace quillby
