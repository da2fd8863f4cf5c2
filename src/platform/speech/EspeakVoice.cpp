#include "platform/speech/EspeakVoice.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Log.hpp"
#include "platform/speech/EspeakLanguage.hpp"
#include "platform/speech/EspeakLibrary.hpp"

namespace quillby {

namespace {

// Milliseconds of sound per synthesiser callback.
constexpr int kSynthesisBufferMs = 20;

// One utterance being synthesised; the synthesiser hands it back in every callback, and each
// block of sound goes to `deliver` as it comes. `deliver` returns false to abandon the text.
struct Utterance {
  std::function<bool(std::vector<float>)> deliver;
  bool heard = false;          // the first sound is through: later blocks are queued as they are
  std::vector<float> silence;  // the last silent block before it, for the lead-in
  int sampleRate = 0;
};

// The synthesiser starts every text with about 50 ms of silence, which a child hears as the
// voice being slow to answer. Cut it, keeping a short lead-in so the first sound is whole. False
// while the block is silence throughout (all of it is dropped).
bool trimLeadingSilence(std::vector<float>& samples, int sampleRate) {
  constexpr float kAudible = 8.0f / 32768.0f;
  constexpr int kLeadInMs = 2;
  const auto firstSound = std::find_if(samples.begin(), samples.end(),
                                       [](float value) { return std::fabs(value) > kAudible; });
  if (firstSound == samples.end()) {
    samples.clear();
    return false;
  }
  const auto leadIn = static_cast<std::ptrdiff_t>(sampleRate * kLeadInMs / 1000);
  const auto cut = std::max<std::ptrdiff_t>(firstSound - samples.begin() - leadIn, 0);
  samples.erase(samples.begin(), samples.begin() + cut);
  return true;
}

int collectSamples(short* wave, int count, espeak_EVENT* events) {
  auto* utterance = static_cast<Utterance*>(events->user_data);
  if (utterance == nullptr || wave == nullptr || count <= 0) return 0;
  std::vector<float> block(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) block[static_cast<std::size_t>(i)] = wave[i] / 32768.0f;
  if (!utterance->heard) {
    // The silent block before lends the lead-in its samples when the sound starts early in this
    // one.
    std::vector<float> joined = std::move(utterance->silence);
    joined.insert(joined.end(), block.begin(), block.end());
    utterance->silence = std::move(block);
    block = std::move(joined);
    utterance->heard = trimLeadingSilence(block, utterance->sampleRate);
    if (!utterance->heard) return 0;
  }
  // Returning 1 makes the synthesiser abandon the text at once.
  return utterance->deliver(std::move(block)) ? 0 : 1;
}

// The process's one synthesiser. Its functions are not thread-safe, so every use holds `mutex`.
struct Synthesiser {
  std::mutex mutex;
  bool tried = false;
  int sampleRate = 0;  // 0 when it could not be started
  std::string language;

  // Starts the synthesiser on first use; false when it cannot run on this machine.
  bool ready(Log& log, const EspeakLibrary& espeak) {
    if (!tried) {
      tried = true;
      // DONT_EXIT: a missing data folder must not end the app.
      const int rate = espeak.initialize(AUDIO_OUTPUT_SYNCHRONOUS, kSynthesisBufferMs, nullptr,
                                         espeakINITIALIZE_DONT_EXIT);
      if (rate > 0) {
        sampleRate = rate;
        espeak.setSynthCallback(collectSamples);
      } else {
        log.error("Speech: the espeak-ng synthesiser could not start");
      }
    }
    return sampleRate > 0;
  }

  // Selects the voice by its language, so that the language asked for is what is spoken.
  bool use(const EspeakLibrary& espeak, const std::string& wanted) {
    if (language == wanted) return true;
    espeak_VOICE properties;
    std::memset(&properties, 0, sizeof properties);
    properties.languages = wanted.c_str();
    if (espeak.setVoiceByProperties(&properties) != EE_OK) return false;
    language = wanted;
    return true;
  }

  // The first language the selected voice lists; each entry is a priority byte, then the name.
  static std::string currentVoiceLanguage(const EspeakLibrary& espeak) {
    const espeak_VOICE* voice = espeak.currentVoice();
    if (voice == nullptr || voice->languages == nullptr || voice->languages[0] == 0) return {};
    return voice->languages + 1;
  }
};

Synthesiser& synthesiser() {
  static Synthesiser instance;
  return instance;
}

bool hasVisibleText(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

}  // namespace

EspeakVoice::EspeakVoice(Mixer& mixer, Log& log, std::string library)
    : mixer_(mixer), log_(log), source_(mixer.createSource()), librarySoname_(std::move(library)) {
  worker_ = std::thread([this] { run(); });
}

EspeakVoice::~EspeakVoice() {
  {
    std::lock_guard lock(mutex_);
    quitting_ = true;
    generation_.fetch_add(1);
    requests_.clear();
  }
  wake_.notify_all();
  worker_.join();
  mixer_.releaseSource(source_);
}

void EspeakVoice::initialise(std::string_view localeTag) {
  {
    std::lock_guard lock(mutex_);
    localeTag_ = std::string(localeTag);
    requests_.push_back({RequestKind::SelectLanguage, localeTag_});
  }
  wake_.notify_all();
}

void EspeakVoice::speak(std::string_view text) {
  std::string spoken(text);
  if (!hasVisibleText(spoken)) return;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back({RequestKind::Speak, std::move(spoken)});
  }
  wake_.notify_all();
}

void EspeakVoice::stop() {
  std::lock_guard lock(mutex_);
  generation_.fetch_add(1);
  // Language choices still apply to what is spoken later; only the texts are dropped.
  std::erase_if(requests_, [](const Request& r) { return r.kind == RequestKind::Speak; });
  mixer_.stop(source_);
}

bool EspeakVoice::isSpeaking() const {
  std::lock_guard lock(mutex_);
  const bool waiting = std::any_of(requests_.begin(), requests_.end(),
                                   [](const Request& r) { return r.kind == RequestKind::Speak; });
  // A text whose synthesis a stop() abandoned no longer counts, even before the worker notices.
  const bool synthesising = synthesising_ && synthesisingGeneration_ == generation_.load();
  return waiting || synthesising || mixer_.isPlaying(source_);
}

std::string EspeakVoice::localeTag() const {
  std::lock_guard lock(mutex_);
  return localeTag_;
}

std::string EspeakVoice::selectedLanguage() const {
  std::lock_guard lock(mutex_);
  return selectedLanguage_;
}

void EspeakVoice::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return quitting_ || !requests_.empty(); });
    if (quitting_) return;
    Request request = std::move(requests_.front());
    requests_.pop_front();
    const std::uint64_t generation = generation_.load();
    synthesising_ = request.kind == RequestKind::Speak;
    synthesisingGeneration_ = generation;
    lock.unlock();
    if (request.kind == RequestKind::SelectLanguage)
      selectLanguage(request.text);
    else
      synthesise(request.text, generation);
    lock.lock();
    synthesising_ = false;
  }
}

// Only notes the language: the synthesiser (its library, its data and voice) starts with the first
// text spoken, so that a run that never speaks never loads it.
void EspeakVoice::selectLanguage(const std::string& localeTag) {
  const EspeakLanguage choice = espeakLanguageFor(localeTag);
  if (choice.fallback)
    log_.info("Speech: no voice for \"" + localeTag + "\", speaking " + choice.language);
  chosenLanguage_ = choice.language;
}

// Opened by the worker before the first text; null, with the reason logged once, where the
// synthesiser's library cannot be used: the voice then stays silent.
const EspeakLibrary* EspeakVoice::library() {
  if (library_ == nullptr && !libraryFailed_) {
    auto espeak = std::make_unique<EspeakLibrary>(librarySoname_);
    if (espeak->usable()) {
      library_ = std::move(espeak);
    } else {
      libraryFailed_ = true;
      log_.error("Speech: the device voice is silent: " + espeak->library.failure());
    }
  }
  return library_.get();
}

// The language chosen last takes over once the synthesiser has a voice of it; otherwise the one
// spoken before stays. Called with the synthesiser's lock held.
void EspeakVoice::takeChosenLanguage(const EspeakLibrary& espeak) {
  if (chosenLanguage_.empty()) return;
  if (synthesiser().use(espeak, chosenLanguage_)) {
    language_ = chosenLanguage_;
    const std::string selected = Synthesiser::currentVoiceLanguage(espeak);
    std::lock_guard lock(mutex_);
    selectedLanguage_ = selected;
  } else {
    log_.error("Speech: no voice for language " + chosenLanguage_ + ", keeping " + language_);
  }
  chosenLanguage_.clear();
}

// Each block the synthesiser delivers is queued at once, so the first sound is heard while the
// rest of the text is still being made; the mixer plays queued blocks without a gap.
void EspeakVoice::synthesise(const std::string& text, std::uint64_t generation) {
  const EspeakLibrary* espeak = library();
  if (espeak == nullptr) return;
  Synthesiser& engine = synthesiser();
  std::lock_guard engineLock(engine.mutex);
  if (!engine.ready(log_, *espeak)) return;
  takeChosenLanguage(*espeak);
  if (!engine.use(*espeak, language_)) {
    log_.error("Speech: no voice for language " + language_);
    return;
  }
  Utterance utterance;
  utterance.sampleRate = engine.sampleRate;
  utterance.deliver = [this, generation, rate = engine.sampleRate](std::vector<float> block) {
    auto clip = std::make_shared<const AudioClip>("speech", 1, rate, std::move(block));
    // Checked under the voice's lock, which stop() also holds: sound of a stopped text never
    // reaches the mixer after the stop.
    std::lock_guard lock(mutex_);
    if (generation_.load() != generation || quitting_) return false;
    mixer_.enqueue(source_, std::move(clip));
    return true;
  };
  espeak->synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                &utterance);
}

}  // namespace quillby
