#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/Mixer.hpp"
#include "platform/speech/DeviceVoice.hpp"

namespace quillby {

class Log;
struct EspeakLibrary;

// The device voice on the espeak-ng synthesiser. A worker thread of the voice selects voices and
// synthesises each text, queueing each block of sound on a mixer source of its own as the
// synthesiser delivers it: the caller never waits for the synthesiser, the first sound plays
// while the rest of the text is still being made, and texts are heard one after another.
//
// The synthesiser is one per process; every instance's worker takes turns through one lock and
// selects its own language again when another instance changed it. The mixer must outlive the
// voice.
//
// The synthesiser is opened from its installed library (`library`, its soname) and started when
// the first text is spoken; where it cannot be, that is logged and the voice stays silent.
class EspeakVoice final : public DeviceVoice {
 public:
  static constexpr const char* kLibrary = "libespeak-ng.so.1";

  EspeakVoice(Mixer& mixer, Log& log, std::string library = kLibrary);
  ~EspeakVoice() override;
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  void initialise(std::string_view localeTag) override;
  void speak(std::string_view text) override;
  void stop() override;
  // True while a text waits, is being synthesised or is being heard.
  bool isSpeaking() const override;
  std::string localeTag() const override;

  // The language of the synthesiser voice the last initialisation selected, as the synthesiser
  // names it ("en-gb", "fr-fr", ...); empty until a text has been spoken in it.
  std::string selectedLanguage() const;

  // The mixer source the voice plays on (a test or the app may set its volume).
  SourceId source() const { return source_; }

 private:
  enum class RequestKind { SelectLanguage, Speak };
  struct Request {
    RequestKind kind;
    std::string text;
  };

  void run();
  void selectLanguage(const std::string& localeTag);
  const EspeakLibrary* library();
  void takeChosenLanguage(const EspeakLibrary& espeak);
  void synthesise(const std::string& text, std::uint64_t generation);

  Mixer& mixer_;
  Log& log_;
  const SourceId source_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> requests_;
  bool synthesising_ = false;
  std::uint64_t synthesisingGeneration_ = 0;
  bool quitting_ = false;
  std::string localeTag_;
  std::string selectedLanguage_;
  // Raised by stop(): synthesis of an older generation is abandoned and its sound discarded.
  std::atomic<std::uint64_t> generation_{0};

  // Owned by the worker thread.
  const std::string librarySoname_;
  std::unique_ptr<EspeakLibrary> library_;
  bool libraryFailed_ = false;
  std::string language_ = "en-us";
  std::string chosenLanguage_;  // asked for, not yet selected in the synthesiser

  std::thread worker_;
};

}  // namespace quillby
