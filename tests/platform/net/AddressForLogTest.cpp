#include "platform/net/AddressForLog.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

TEST(AddressForLog, DropsTheLoginTheQueryAndTheFragment) {
  const struct {
    const char* address;
    const char* logged;
  } cases[] = {
      {"http://user:secret@host/db", "http://host/db"},
      {"https://user@host:8080/a/b.json?auth=tok", "https://host:8080/a/b.json"},
      {"https://host/path?auth=tok#part", "https://host/path"},
      {"https://host/path#part?x", "https://host/path"},
      {"http://a:p@ss@host/x", "http://host/x"},  // an "@" in the password
      {"http://us%40er:pw@host", "http://host"},
      {"HTTPS://U:P@HOST/", "HTTPS://HOST/"},
      {"user:pw@host/db", "host/db"},  // no scheme
      {"//user:pw@host/db", "//host/db"},
      {"http://host?next=a@b", "http://host"},                   // an "@" in the query goes with it
      {"https://host/people/@mia", "https://host/people/@mia"},  // in the path it is no login
      {"http://[::1]:8080/x.json", "http://[::1]:8080/x.json"},
      {"file:///tmp/list.html", "file:///tmp/list.html"},
      {"about:blank", "about:blank"},
      {"", ""},
  };
  for (const auto& [address, logged] : cases) EXPECT_EQ(addressForLog(address), logged) << address;
}

}  // namespace
}  // namespace quillby
