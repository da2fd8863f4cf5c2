#pragma once

#include <optional>

#include "platform/prefs/PreferenceStore.hpp"
#include "platform/prefs/PreferenceValue.hpp"

namespace quillby {

enum class WriteOutcome { Succeed, Fail };

// A store that lives only as long as the object: for runs that must leave no trace, and for tests.
// `setWriteOutcome(WriteOutcome::Fail)` makes every later set and delete fail and change nothing,
// so callers' handling of a failed write can be tested. `loseCommitsAfter(n)` stands for a
// process killed part-way: the next n commits (a set or delete outside a transaction, or a whole
// transaction) land, every later one fails and changes nothing.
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

  void setWriteOutcome(WriteOutcome outcome) {
    writeOutcome_ = outcome;
    commitsLeft_.reset();
  }
  void loseCommitsAfter(int commits) { commitsLeft_ = commits; }

 protected:
  void beginTransaction() override;
  bool endTransaction(bool commit) override;

 private:
  bool store(std::string_view key, PreferenceValue value);
  // Whether a change may be made now; outside a transaction it uses up one commit.
  bool mayChange();
  bool takeCommit();

  PreferenceMap values_;
  WriteOutcome writeOutcome_ = WriteOutcome::Succeed;
  std::optional<int> commitsLeft_;
  bool inTransaction_ = false;
  PreferenceUndo undo_;
};

}  // namespace quillby
