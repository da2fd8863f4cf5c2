#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace quillby {

// Which kind of listener: set up with the screen by its layout file, or added while the app runs.
enum class ListenerKind { Layout, Runtime };

// A multicast event. Listeners added from the layout survive `removeAllListeners`, which removes
// only the listeners added at run time: screens that rewire a button at run time keep its layout
// wiring.
template <typename... Args>
class Event final {
 public:
  using Listener = std::function<void(Args...)>;

  int addListener(Listener listener, ListenerKind kind = ListenerKind::Runtime) {
    entries_.push_back({nextId_, kind, std::move(listener)});
    return nextId_++;
  }
  void removeListener(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  }
  void removeAllListeners() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.kind == ListenerKind::Runtime; });
  }
  std::size_t listenerCount() const { return entries_.size(); }

  // Listeners may add or remove listeners while the event runs: the event calls the ones it had.
  void invoke(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) entry.listener(args...);
  }

 private:
  struct Entry {
    int id;
    ListenerKind kind;
    Listener listener;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace quillby
