#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

bool PreferenceStore::transaction(const std::function<void()>& steps) {
  return transactionIf([&] {
    steps();
    return true;
  });
}

// A transaction begun inside another joins it: only the outermost one commits. An inner one that
// refuses makes the outer one roll back as a whole.
bool PreferenceStore::transactionIf(const std::function<bool()>& steps) {
  const bool outermost = depth_ == 0;
  if (outermost) {
    beginTransaction();
    refused_ = false;
  }
  ++depth_;
  bool accepted = false;
  try {
    accepted = steps();
  } catch (...) {
    --depth_;
    if (outermost) endTransaction(false);
    throw;
  }
  --depth_;
  if (!accepted) refused_ = true;
  if (!outermost) return accepted;
  return endTransaction(!refused_);
}

}  // namespace quillby
