#include "platform/loader/SharedLibrary.hpp"

#include <gtest/gtest.h>

#include <zlib.h>

namespace quillby {
namespace {

constexpr const char* kNotInstalled = "libquillby-not-installed.so.1";

// A library found by its soname gives the functions it exports, with their own types.
TEST(SharedLibrary, AnInstalledLibraryGivesItsFunctions) {
  SharedLibrary zlib("libz.so.1");
  decltype(&::zlibVersion) version = nullptr;
  zlib.resolve(version, "zlibVersion");
  ASSERT_TRUE(zlib.usable()) << zlib.failure();
  ASSERT_NE(version, nullptr);
  EXPECT_STREQ(version(), zlibVersion());
}

// What cannot be had says why, and no function is handed out from it.
TEST(SharedLibrary, AMissingLibraryOrFunctionSaysWhichIsMissing) {
  SharedLibrary missing(kNotInstalled);
  decltype(&::zlibVersion) version = &::zlibVersion;
  missing.resolve(version, "zlibVersion");
  EXPECT_FALSE(missing.usable());
  EXPECT_EQ(version, nullptr);
  EXPECT_NE(missing.failure().find(kNotInstalled), std::string::npos) << missing.failure();

  SharedLibrary zlib("libz.so.1");
  void (*absent)() = nullptr;
  zlib.resolve(absent, "quillby_no_such_function");
  zlib.resolve(version, "zlibVersion");
  EXPECT_FALSE(zlib.usable()) << "one missing function makes the library unusable";
  EXPECT_EQ(absent, nullptr);
  EXPECT_EQ(zlib.failure(), "libz.so.1 has no quillby_no_such_function");
}

}  // namespace
}  // namespace quillby
