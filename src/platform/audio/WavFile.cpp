/*
 * Reads 16-bit PCM WAVE data into clips of float samples and writes clips back in that format,
 * using libsndfile. Files and memory buffers share one path: decode() first walks the chunks
 * itself, then lets the library read the same bytes through the memory callbacks. Saving settles
 * the target name and folder, then has writeSamples() encode into the path that writeWholeFile()
 * supplies. Refused input gives an empty result and a line in the log.
 */
#include "platform/audio/WavFile.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/WholeFile.hpp"

namespace quillby {

namespace {

// Larger files are not recordings or speech; refusing them keeps a stray file from filling memory.
constexpr std::uintmax_t kLargestWavBytes = 256u * 1024u * 1024u;
// Streaming writers put this in the data size when they do not know the length.
constexpr std::uint32_t kUnknownDataSize = 0xFFFFFFFFu;

// Ignores case, so "take.WAV" passes. The lambda takes an unsigned char because tolower() is
// undefined for most negative values.
bool endsWithWav(const std::string& fileName) {
  if (fileName.size() < 4) return false;
  std::string tail = fileName.substr(fileName.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".wav";
}

// Each byte is widened before shifting, since a promoted int shifted by 24 could reach its sign
// bit. The caller must make sure that four bytes remain from `at`.
std::uint32_t readLittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool hasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Walks the RIFF chunks and returns an error text, or empty when a format chunk is present and the
// data chunk holds all the bytes its header announces. The decoder quietly shortens a cut-off
// data chunk, so this check is what tells a truncated recording from a short one.
std::string checkRiffLayout(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE"))
    return "not a WAVE file";
  bool sawFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = readLittleEndian32(bytes, at + 4);
    // Cannot wrap below zero, as the loop condition guarantees the eight header bytes.
    const std::size_t available = bytes.size() - at - 8;
    if (hasTag(bytes, at, "fmt ")) sawFormat = true;
    if (hasTag(bytes, at, "data")) {
      if (!sawFormat) return "data before the format chunk";
      if (size != kUnknownDataSize && size > available) return "truncated (data cut short)";
      return {};
    }
    if (size > available) return "truncated (chunk cut short)";
    // A chunk of odd size is followed by a pad byte: size 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1u);
  }
  return "truncated (no data chunk)";
}

// Borrows the bytes, which must outlive the decoder's handle. The callbacks keep the position
// between 0 and the length, so memoryRead() can form its pointer without a further check.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  sf_count_t position = 0;
};

sf_count_t memoryLength(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
  auto* reader = static_cast<MemoryReader*>(user);
  const auto length = static_cast<sf_count_t>(reader->bytes.size());
  sf_count_t target = offset;
  if (whence == SEEK_CUR) target = reader->position + offset;
  if (whence == SEEK_END) target = length + offset;
  // With 100 bytes, a seek to 150 stops at 100, and one to -8 from the end gives 92.
  reader->position = std::clamp<sf_count_t>(target, 0, length);
  return reader->position;
}

sf_count_t memoryRead(void* destination, sf_count_t count, void* user) {
  auto* reader = static_cast<MemoryReader*>(user);
  const auto length = static_cast<sf_count_t>(reader->bytes.size());
  // Near the end this is what is left: at 92 of 100 bytes, a request for 20 yields 8.
  const sf_count_t taken = std::clamp<sf_count_t>(length - reader->position, 0, count);
  std::memcpy(destination, reader->bytes.data() + reader->position, static_cast<size_t>(taken));
  reader->position += taken;
  return taken;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t memoryTell(void* user) {
  return static_cast<MemoryReader*>(user)->position;
}

bool isSixteenBitPcmWave(int format) {
  // The format packs container and encoding into one int, so each part is masked out before it is
  // compared.
  const int container = format & SF_FORMAT_TYPEMASK;
  return (container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX) &&
         (format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16;
}

std::optional<AudioClip> decode(std::span<const std::uint8_t> bytes, const std::string& name,
                                const std::string& what, Log& log) {
  if (const std::string fault = checkRiffLayout(bytes); !fault.empty()) {
    log.error("WAV " + what + " refused: " + fault);
    return std::nullopt;
  }
  SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
  // The handle keeps a pointer to this reader and calls back with it, so it must live until
  // sf_close().
  MemoryReader reader{bytes};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
  if (file == nullptr) {
    // With no handle to ask, null selects the error of the failed open.
    log.error("WAV " + what + " refused: " + sf_strerror(nullptr));
    return std::nullopt;
  }
  std::optional<AudioClip> clip;
  if (!isSixteenBitPcmWave(info.format)) {
    log.error("WAV " + what + " refused: not 16-bit PCM");
  } else {
    // Sized in samples but read in frames: 1000 stereo frames need 2000 floats, and a full read
    // returns 1000.
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
    if (read != info.frames)
      log.error("WAV " + what + " refused: truncated (fewer frames than announced)");
    else
      clip = AudioClip(name, info.channels, info.samplerate, std::move(samples));
  }
  sf_close(file);
  return clip;
}

// The clip as 16-bit PCM WAVE in `file`; `target` names it in the log.
bool writeSamples(const std::filesystem::path& file, const AudioClip& clip,
                  const std::filesystem::path& target, Log& log) {
  SF_INFO info{};
  info.samplerate = clip.frequency();
  info.channels = clip.channels();
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
  if (sound == nullptr) {
    log.error("WAV " + target.string() + " not written: " + sf_strerror(nullptr));
    return false;
  }
  // Full-scale samples would otherwise wrap around to the opposite sign.
  sf_command(sound, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const auto frames = static_cast<sf_count_t>(clip.frames());
  const bool complete = sf_writef_float(sound, clip.samples().data(), frames) == frames;
  // Closing completes the header and can fail too, so its result counts. It also runs after a
  // short write, since the handle must be released either way.
  const bool closed = sf_close(sound) == 0;
  if (!complete || !closed) log.error("WAV " + target.string() + " not written: short write");
  return complete && closed;
}

}  // namespace

std::filesystem::path wavPathFor(const std::filesystem::path& path) {
  if (endsWithWav(path.filename().string())) return path;
  std::filesystem::path withSuffix = path;
  // Appends instead of replacing an extension, so "take.1" becomes "take.1.wav".
  withSuffix += ".wav";
  return withSuffix;
}

bool saveWav(const std::filesystem::path& path, const AudioClip& clip, Log& log) {
  const std::filesystem::path target = wavPathFor(path);
  std::error_code error;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  if (error) {
    log.error("WAV " + target.string() + " not written: cannot create folder: " + error.message());
    return false;
  }
  // Remembers whether writeSamples() succeeded. When it fails it has already logged the reason, so
  // the message below is kept for a failure after encoding.
  bool encoded = false;
  const bool saved = writeWholeFile(target, [&](const std::filesystem::path& temporary) {
    encoded = writeSamples(temporary, clip, target, log);
    return encoded;
  });
  if (!saved && encoded)
    log.error("WAV " + target.string() + " not written: it could not be flushed or put in place");
  return saved;
}

std::optional<AudioClip> loadWav(const std::filesystem::path& path, Log& log) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || !std::filesystem::is_regular_file(path, error)) {
    log.error("WAV " + path.string() + " refused: no such file");
    return std::nullopt;
  }
  // Has to come before a buffer of that size is allocated; exactly 256 MiB still passes.
  if (size > kLargestWavBytes) {
    log.error("WAV " + path.string() + " refused: too large");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Also catches a file that could not be opened or became shorter after its size was taken. An
  // empty file passes here and is refused by checkRiffLayout().
  if (!in) {
    log.error("WAV " + path.string() + " refused: cannot be read");
    return std::nullopt;
  }
  return decode(bytes, path.stem().string(), path.string(), log);
}

std::optional<AudioClip> loadWavFromMemory(std::span<const std::uint8_t> bytes, Log& log,
                                           std::string name) {
  // The name becomes the clip's own and, in quotes, identifies the data in the log, where
  // loadWav() would give a path.
  return decode(bytes, name, "\"" + name + "\"", log);
}

}  // namespace quillby
