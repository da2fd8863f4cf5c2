#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace quillby {

// A scratch folder on the disk the benchmark should measure: QUILLBY_BENCH_DIR, else the temp
// folder.
class ScratchFolder final {
 public:
  ScratchFolder() {
    const char* base = std::getenv("QUILLBY_BENCH_DIR");
    std::string pattern =
        ((base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
         "quillby-bench-XXXXXX")
            .string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quillby
