#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HandlerBinding.hpp"

namespace quillby {

// The layout's handler bindings of one component's events, kept so that a copy of the component
// can be wired again for its own object.
class LayoutWiring final {
 public:
  struct Entry {
    std::string event;
    HandlerBinding binding;
  };

  void record(std::string event, HandlerBinding binding, BindingResolver resolver) {
    entries_.push_back({std::move(event), std::move(binding)});
    resolver_ = std::move(resolver);
  }
  const std::vector<Entry>& entries() const { return entries_; }
  const BindingResolver& resolver() const { return resolver_; }

 private:
  std::vector<Entry> entries_;
  BindingResolver resolver_;
};

}  // namespace quillby
