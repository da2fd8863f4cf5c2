#pragma once

#include <string>

namespace quillby {

// A library of the system, opened by its soname when a piece of the platform first needs it
// rather than linked into the app: a run that never uses it never loads it, nor the libraries it
// pulls in, nor their load-time constructors. Once opened it stays in the process (closing it
// would unload libraries that registered exit handlers). The piece includes the library's own
// headers for its types and constants only, and calls it through the functions resolved here.
class SharedLibrary {
 public:
  explicit SharedLibrary(std::string soname);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Points `function` at the library's export `name`, or leaves it null and records why.
  template <typename Function>
  void resolve(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(address(name));
  }

  // The library opened and every function asked for was found.
  bool usable() const { return handle_ != nullptr && failure_.empty(); }
  // Why it is not usable ("libx.so.1 could not be opened: ...", "libx.so.1 has no x_init"), for
  // the log; empty while it is.
  const std::string& failure() const { return failure_; }

 private:
  void* address(const char* name);

  std::string soname_;
  void* handle_ = nullptr;
  std::string failure_;
};

}  // namespace quillby
