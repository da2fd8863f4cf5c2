// Time from asking the device voice to speak a word, or a 22-word sentence, until it can be
// heard, per language:
// the delay until its first sample reaches the output, plus the silence the sound starts with.
// The output is pulled in small blocks as fast as the loop runs, so the figure is the voice's own
// delay; a sound device adds up to one period on top (512 frames at 48 kHz is 10.7 ms).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/audio/Mixer.hpp"
#include "platform/audio/RecordingSink.hpp"
#include "platform/engine/Log.hpp"
#include "platform/speech/EspeakVoice.hpp"

namespace quillby {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array<const char*, 7> kLocaleTags{"en-US", "en-GB", "en-AU", "fr-FR",
                                                 "es-ES", "de-DE", "sv-SE"};
constexpr std::size_t kPullFrames = 32;
// What is spoken: a word, and a sentence as long as a spelling test's example sentences get. The
// voice queues sound as it is made, so the sentence should be heard as soon as the word.
constexpr std::array<const char*, 2> kTexts{
    "cat",
    "The little cat sat on the warm mat by the door and watched the birds fly over "
    "the old wall until dark"};

// Pulls the output until the voice has nothing more to say.
void drain(EspeakVoice& voice, RecordingSink& sink) {
  while (voice.isSpeaking()) sink.pull(4800);
}

// Frames between the hand-over and the first sample loud enough to hear: the silence the
// synthesiser puts before the word.
double leadingSilenceMs(const RecordingSink& sink, std::size_t handedAtFrame, int frequency) {
  const std::vector<float> samples = sink.samples();
  const auto channels = static_cast<std::size_t>(sink.channels());
  for (std::size_t i = handedAtFrame * channels; i < samples.size(); ++i) {
    if (std::fabs(samples[i]) > RecordingSink::kSoundThreshold)
      return (static_cast<double>(i / channels) - static_cast<double>(handedAtFrame)) * 1000.0 /
             frequency;
  }
  return 0.0;
}

void speakToFirstSample(benchmark::State& state) {
  const char* tag = kLocaleTags[static_cast<std::size_t>(state.range(0))];
  const char* text = kTexts[static_cast<std::size_t>(state.range(1))];
  state.SetLabel(std::string(tag) + (state.range(1) == 0 ? " word" : " sentence"));
  Log log;
  Mixer mixer(48000, 2);
  RecordingSink sink(SinkPace::Manual, 10.0);
  connectMixer(mixer, sink);
  EspeakVoice voice(mixer, log);
  voice.initialise(tag);
  voice.speak("a");  // the first text also waits for the voice to load; keep it out of the figure
  drain(voice, sink);

  double handedTotal = 0.0;
  double silenceTotal = 0.0;
  for (auto _ : state) {
    sink.clear();
    const auto asked = Clock::now();
    voice.speak(text);
    while (!mixer.isPlaying(voice.source())) sink.pull(kPullFrames);
    const std::size_t handedAtFrame = sink.framesPulled();
    sink.pull(kPullFrames);
    const double handedMs = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
    drain(voice, sink);
    const double silenceMs = leadingSilenceMs(sink, handedAtFrame, mixer.frequency());
    state.SetIterationTime((handedMs + silenceMs) / 1000.0);
    handedTotal += handedMs;
    silenceTotal += silenceMs;
  }
  state.counters["to_output_ms"] =
      benchmark::Counter(handedTotal, benchmark::Counter::kAvgIterations);
  state.counters["leading_silence_ms"] =
      benchmark::Counter(silenceTotal, benchmark::Counter::kAvgIterations);
}

BENCHMARK(speakToFirstSample)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(kLocaleTags.size()) - 1, 1),
                   {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace
}  // namespace quillby
