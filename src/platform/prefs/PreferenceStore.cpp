#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

bool PreferenceStore::transaction(const std::function<void()>& steps) {
  if (depth_ > 0) {
    ++depth_;
    try {
      steps();
    } catch (...) {
      --depth_;
      throw;
    }
    --depth_;
    return true;
  }
  beginTransaction();
  depth_ = 1;
  try {
    steps();
  } catch (...) {
    depth_ = 0;
    endTransaction(false);
    throw;
  }
  depth_ = 0;
  return endTransaction(true);
}

}  // namespace quillby
