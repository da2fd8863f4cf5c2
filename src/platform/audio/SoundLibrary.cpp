/*
 * Answers requests for sound clips from a map, checking a name and reading its file only when that
 * name is new. clip() stores the outcome either way, with a null pointer for a refusal or a failed
 * read, so a repeated request costs one lookup and logs nothing more. Callers share ownership of
 * the clips with the map, and unloadUnused() uses that count to tell which are idle.
 */
#include "platform/audio/SoundLibrary.hpp"

#include <algorithm>
#include <cctype>

#include "platform/audio/WavFile.hpp"

namespace quillby {
namespace {

bool endsWithWav(std::string_view name) {
  if (name.size() < 4) return false;
  std::string tail(name.substr(name.size() - 4));
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".wav";
}

// Every part between slashes is a plain name: not empty, not "." or "..", no backslash or
// control character.
bool plainParts(std::string_view path) {
  std::size_t start = 0;
  // The test is <= so that a trailing slash yields an empty last part: for "a/" the second round
  // starts at 2, equal to the size, and the path is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (unsigned char c : part)
      if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

SoundLibrary::SoundLibrary(std::filesystem::path assetFolder, Log* log)
    : assetFolder_(std::move(assetFolder)), log_(log != nullptr ? *log : ownLog_) {}

bool SoundLibrary::acceptedPath(std::string_view assetPath) {
  return assetPath.starts_with(kFolder) && assetPath.size() > kFolder.size() &&
         endsWithWav(assetPath) && plainParts(assetPath);
}

std::shared_ptr<const AudioClip> SoundLibrary::clip(std::string_view assetPath) {
  if (auto found = clips_.find(assetPath); found != clips_.end()) return found->second;
  std::shared_ptr<const AudioClip> loaded;
  if (!acceptedPath(assetPath)) {
    log_.error("sound clip \"" + std::string(assetPath) + "\" is not a WAV file under " +
               std::string(kFolder));
  } else if (auto read = loadWav(assetFolder_ / std::string(assetPath), log_)) {
    // loadWav() names a clip after its stem, "tap" for "sounds/tap.wav"; the full path keeps equal
    // file names in different folders apart.
    read->setName(std::string(assetPath));
    loaded = std::make_shared<const AudioClip>(std::move(*read));
  }
  clips_.emplace(std::string(assetPath), loaded);
  return loaded;
}

std::size_t SoundLibrary::unloadUnused() {
  std::size_t unloaded = 0;
  std::erase_if(clips_, [&unloaded](const auto& entry) {
    if (!entry.second) return true;
    // A count of 1 is the map's own pointer.
    if (entry.second.use_count() > 1) return false;
    ++unloaded;
    return true;
  });
  return unloaded;
}

std::size_t SoundLibrary::loadedCount() const {
  return static_cast<std::size_t>(
      std::count_if(clips_.begin(), clips_.end(), [](const auto& entry) { return entry.second; }));
}

}  // namespace quillby
