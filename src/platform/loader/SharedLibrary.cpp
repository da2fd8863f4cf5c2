#include "platform/loader/SharedLibrary.hpp"

#include <dlfcn.h>

#include <utility>

namespace quillby {

// RTLD_LOCAL keeps its symbols out of the app's namespace; RTLD_NODELETE keeps it loaded past
// dlclose, since a library that started threads or exit handlers must not be unmapped.
SharedLibrary::SharedLibrary(std::string soname) : soname_(std::move(soname)) {
  handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle_ == nullptr) {
    const char* reason = dlerror();
    failure_ = soname_ + " could not be opened: " + (reason != nullptr ? reason : "not found");
  }
}

SharedLibrary::~SharedLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* SharedLibrary::address(const char* name) {
  if (handle_ == nullptr) return nullptr;
  void* found = dlsym(handle_, name);
  if (found == nullptr && failure_.empty()) failure_ = soname_ + " has no " + name;
  return found;
}

}  // namespace quillby
