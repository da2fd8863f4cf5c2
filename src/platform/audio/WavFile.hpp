#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {

// The path a clip is written to: `path` with ".wav" appended unless its file name already ends in
// ".wav" (in any case).
std::filesystem::path wavPathFor(const std::filesystem::path& path);

// Writes `clip` as a 16-bit PCM WAVE file with the clip's channels and rate, at wavPathFor(path),
// creating missing parent folders. The file is written beside its target and renamed over it, so
// a failed write never leaves half a file in place of an old recording. Logs and returns false on
// failure.
bool saveWav(const std::filesystem::path& path, const AudioClip& clip, Log& log);

// Reads a 16-bit PCM WAVE file into a clip named after the file's stem. Missing files, files whose
// data is shorter than their header says, and any other encoding are refused with an error line.
std::optional<AudioClip> loadWav(const std::filesystem::path& path, Log& log);

// As loadWav, for WAVE bytes held in memory (speech returned by a web service).
std::optional<AudioClip> loadWavFromMemory(std::span<const std::uint8_t> bytes, Log& log,
                                           std::string name = "memory");

}  // namespace quillby
