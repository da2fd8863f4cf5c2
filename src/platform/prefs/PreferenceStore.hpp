#pragma once

#include <string>
#include <string_view>

namespace quillby {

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
};

}  // namespace quillby
