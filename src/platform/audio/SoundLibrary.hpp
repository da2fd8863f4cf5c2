#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {

// The sound clips shipped with the app, read from the asset folder the first time they are asked
// for and kept for the next ask. A clip is named by its asset path, which must lie under
// "sounds/" and name a WAV file ("sounds/tap.wav"): names that would leave that folder are
// refused, so a layout cannot make the app read an arbitrary file. Main thread only.
class SoundLibrary final {
 public:
  // `log` may be null; failures are then written to a log of the library's own.
  SoundLibrary(std::filesystem::path assetFolder, Log* log);

  // The clip at `assetPath`, or null (with one error line) when it is refused or cannot be read.
  // A failed name is not retried until unloadUnused() forgets it.
  std::shared_ptr<const AudioClip> clip(std::string_view assetPath);
  // Whether `assetPath` is an acceptable clip name, before any file is read.
  static bool acceptedPath(std::string_view assetPath);

  // Forgets every clip no one else holds (and every failed name); returns how many clips went.
  std::size_t unloadUnused();
  // Clips read and kept right now.
  std::size_t loadedCount() const;

  static constexpr std::string_view kFolder = "sounds/";

 private:
  std::filesystem::path assetFolder_;
  Log ownLog_;
  Log& log_;
  // Null for names that were refused or failed to load.
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace quillby
