#pragma once

#include "platform/prefs/PreferenceStore.hpp"
#include "platform/prefs/PreferenceValue.hpp"

namespace quillby {

enum class WriteOutcome { Succeed, Fail };

// A store that lives only as long as the object: for runs that must leave no trace, and for tests.
// `setWriteOutcome(WriteOutcome::Fail)` makes every later set and delete fail and change nothing,
// so callers' handling of a failed write can be tested.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  int getInt(std::string_view key, int fallback = 0) const override;
  float getFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string getString(std::string_view key, std::string_view fallback = "") const override;

  bool setInt(std::string_view key, int value) override;
  bool setFloat(std::string_view key, float value) override;
  bool setString(std::string_view key, std::string_view value) override;

  bool hasKey(std::string_view key) const override;
  void deleteKey(std::string_view key) override;

  void setWriteOutcome(WriteOutcome outcome) { writeOutcome_ = outcome; }

 private:
  bool store(std::string_view key, PreferenceValue value);

  PreferenceMap values_;
  WriteOutcome writeOutcome_ = WriteOutcome::Succeed;
};

}  // namespace quillby
