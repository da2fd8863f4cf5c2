#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillby {

// How far the store keeps what the app writes.
enum class StoreCondition {
  Saving,     // every set is on disk when it returns
  NotSaving,  // the file could not be used: it is kept as it was, and sets last only this run
  Repaired,   // the file was damaged: it was moved aside and what could be read was carried over
};

// The persistent key-value store of ints, floats and strings. A key holds one value of one type;
// setting it with another type replaces the old value. Reading a missing key, or a key that holds
// another type, returns the fallback. Setters return false when the value could not be written;
// the key then keeps the value it had.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int getInt(std::string_view key, int fallback = 0) const = 0;
  virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string getString(std::string_view key, std::string_view fallback = "") const = 0;

  virtual bool setInt(std::string_view key, int value) = 0;
  virtual bool setFloat(std::string_view key, float value) = 0;
  virtual bool setString(std::string_view key, std::string_view value) = 0;

  virtual bool hasKey(std::string_view key) const = 0;
  virtual void deleteKey(std::string_view key) = 0;

  virtual StoreCondition condition() const { return StoreCondition::Saving; }

  // Runs `steps` and commits every set and delete they make as one: the store then holds all of
  // them or, when one of them or the commit fails (or the process dies part-way), none. Returns
  // false in that case; reads then give what they gave before. A transaction begun inside
  // another joins it.
  bool transaction(const std::function<void()>& steps);
  // The same, for steps that can refuse part-way: they commit only when they return true.
  bool transactionIf(const std::function<bool()>& steps);

 protected:
  virtual void beginTransaction() = 0;
  // Commits, or rolls back when `commit` is false or the commit fails; true when committed.
  virtual bool endTransaction(bool commit) = 0;

 private:
  int depth_ = 0;
  bool refused_ = false;
};

}  // namespace quillby
