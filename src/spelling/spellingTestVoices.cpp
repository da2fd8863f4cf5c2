// The spelling test screen's voices: the cloud voice panel, the voice restored at start and the
// speak routine every spoken text goes through.

#include <cstdlib>

#include "core/login.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/net/Reachability.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/speech/DeviceVoice.hpp"
#include "spelling/VoiceChoice.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {
namespace {

// Settles whether a cloud voice or the device voice speaks, and turns text into speech. Choosing a
// language saves its default voice and requests that language's voice list; when the list arrives,
// FillVoicesList looks for the current voice in it, and SynthesizeButtonOnClickHandler can then
// use speakInCloud. Answers to voice lists and to speech both go through noteAnswer, which sets
// cloudReachable_ and so decides what online() reports to the panel, the saving and the speech.
// currentvoicestring holds either a voice name or one of these two markers. The voice keys as they
// stood before are kept in memory until the service first answers, so that an unconfirmed choice
// can be undone.
const std::string kSynth = "synth";
const std::string kNotSetYet = "notsetyet";

}  // namespace

// Online means the internet answered lately and the voice service has not failed to answer since:
// a key alone is not enough, so that nothing about the voice is saved while it cannot be reached.
bool spellingTest::online() const {
  Reachability* reachability = services().reachability;
  // The pointers are tested before use, so a screen without a cloud voice or a reachability
  // service counts as offline.
  return cloudVoice_ != nullptr && cloudVoice_->configured() && cloudReachable_ &&
         reachability != nullptr && reachability->online();
}

// The notice says why the device voice speaks: no internet (or no answer from the voice service),
// or an online voice that is not set up (no key, or no voice chosen and found).
void spellingTest::explainVoiceNotice() {
  Reachability* reachability = services().reachability;
  // Unlike online(), this leaves out whether the cloud voice is configured. Both can therefore
  // differ, and an internet that works while online() is false is the case for the voiceNotSetUp
  // text.
  const bool internet = cloudReachable_ && reachability != nullptr && reachability->online();
  const std::string reason = internet ? "voiceNotSetUp" : "internetAccess";
  GameObject* object = scene().find("internetAccess");
  Text* notice = object != nullptr ? object->get<Text>() : nullptr;
  if (notice == nullptr) return;
  // Localizes only when the key differs, so a notice that already gives the right reason is not
  // set again.
  if (!notice->localized() || notice->localized()->key != reason) notice->localize({"UI", reason});
}

bool spellingTest::cloudVoiceInUse() const {
  // A voice name is not enough: speakInCloud dereferences _currentVoice, so a record must be there
  // as well.
  return voiceLoaded && !currentvoicestring.empty() && currentvoicestring != kSynth &&
         _currentVoice.has_value();
}

// A request that got no answer at all means the service cannot be reached; any answer means it
// can. The panel and the notice follow.
void spellingTest::noteAnswer(const HttpResponse& response) {
  // An error status such as 500 still counts as an answer and ends the chance to undo the voice
  // keys; status 0 puts them back.
  cloudReachable_ = response.status != 0;
  if (cloudReachable_) {
    voiceServiceAnswered_ = true;
    keysBeforeAnswer_.reset();
  } else {
    putBackVoiceKeys();
  }
}

void spellingTest::keepVoiceKeysUntilAnswered() {
  // Only the first call before an answer takes a copy. A second copy would hold the unconfirmed
  // choice and lose the values to go back to.
  if (voiceServiceAnswered_ || keysBeforeAnswer_) return;
  const PreferenceStore& prefs = *services().prefs;
  VoiceKeys keys;
  // A missing key stays an empty optional, so that putBackVoiceKeys deletes it instead of writing
  // an empty text or 0.
  if (prefs.hasKey("currentVoice")) keys.voice = prefs.getString("currentVoice");
  if (prefs.hasKey("currentLanguage")) keys.language = prefs.getString("currentLanguage");
  if (prefs.hasKey("languageCode")) keys.languageCode = prefs.getInt("languageCode");
  keysBeforeAnswer_ = keys;
}

void spellingTest::putBackVoiceKeys() {
  if (!keysBeforeAnswer_) return;
  PreferenceStore& prefs = *services().prefs;
  // Kept until the service answers: a later failure puts back what was written since.
  const VoiceKeys& keys = *keysBeforeAnswer_;
  const auto putString = [&prefs](const char* key, const std::optional<std::string>& value) {
    if (value)
      prefs.setString(key, *value);
    else
      prefs.deleteKey(key);
  };
  putString("currentVoice", keys.voice);
  putString("currentLanguage", keys.language);
  if (keys.languageCode)
    prefs.setInt("languageCode", *keys.languageCode);
  else
    prefs.deleteKey("languageCode");
}

void spellingTest::chooseVoiceAtStart() {
  if (currentvoicestring == kSynth) {
    setSynthVoice();
  } else if (currentvoicestring == kNotSetYet) {
    // With no voice settled yet, an online start goes through the voice panel, while an offline
    // start takes the device voice.
    if (online())
      changeVoice();
    else
      setSynthVoice();
  } else {
    // The position has to follow the language first, because the voice list is requested by
    // position and not by tag.
    languagePosition_ = positionOfVoiceTag(currentLanguage);
    showVoiceOption();
    GetVoicesButtonOnClickHandler();
  }
}

void spellingTest::showVoiceOption() {
  // The position is used as an index without a check, so whatever sets it must keep it within
  // voiceLanguageCodes().
  component<Text>("languageCodesDropdown")
      .setText(std::string(voiceLanguageCodes()[static_cast<std::size_t>(languagePosition_)]));
  // FillVoicesList sets the option to -1 when no voice is offered, and the label is then blank.
  const bool hasOption = voiceOption_ >= 0 && voiceOption_ < static_cast<int>(voiceOptions_.size());
  component<Text>("voicesDropdown")
      .setText(hasOption ? voiceOptions_[static_cast<std::size_t>(voiceOption_)] : "");
}

// --- The speak routine ---------------------------------------------------------------------------

void spellingTest::SynthesizeButtonOnClickHandler(const std::string& text) {
  if (text.empty()) return;
  if (cloudVoiceInUse() && online()) {
    // The voice is looked up again by name; if the present list does not hold it, the text falls
    // through to the device voice.
    const CloudVoiceRecord* voice = voiceNamed(_voices, currentvoicestring);
    if (voice != nullptr) {
      services().analytics->logEvent("select_content", {{"currentVoice", voice->name}});
      // Copied rather than pointed to, because awaitVoices replaces _voices while speech may still
      // be under way.
      _currentVoice = *voice;
      startRoutine(speakInCloud(text));
      return;
    }
  }
  services().voice->speak(text);
}

double spellingTest::cloudSpeechPatience() const {
  const std::string setting = services().settings->get("cloudVoicePatienceSeconds");
  char* end = nullptr;
  // strtod reads as far as it can, so "8s" gives 8. An empty, unreadable, zero or negative setting
  // falls back to kCloudSpeechPatience.
  const double seconds = std::strtod(setting.c_str(), &end);
  return !setting.empty() && end != setting.c_str() && seconds > 0 ? seconds : kCloudSpeechPatience;
}

// The cloud voice speaks the text; when it fails or keeps the child waiting, the device voice
// speaks it instead, and a late answer is dropped.
Routine spellingTest::speakInCloud(std::string text) {
  // Built before the first wait, so a change of voice or speed during the wait does not affect
  // this text.
  const SynthesisRequest request =
      synthesisFor(*_currentVoice, text, ssmlOn_, slowSpeakOn && speakingWord);
  const auto call = cloudVoice_->requestSynthesis(request);
  double waited = 0;
  const double patience = cloudSpeechPatience();
  // The wait is counted in frame time: with a patience of 2 seconds and frames of 0.5 seconds, it
  // gives up after the fourth frame.
  while (!call->done() && waited < patience) {
    co_await nextFrame();
    waited += scene().deltaTime();
  }
  std::optional<AudioClip> clip;
  // Asked again, since the answer may arrive in the very frame in which the patience runs out, and
  // it is then still used.
  if (call->done()) {
    const HttpResponse response = call->response();
    noteAnswer(response);
    clip = cloudVoice_->clipOf(response);
  } else {
    services().log->error("The cloud voice is too slow; the device voice speaks instead");
  }
  // Covers both an answer that came too late and an answer that held no usable clip.
  if (!clip) {
    services().voice->speak(text);
    co_return;
  }
  services().log->info("Cloud voice: " + text);
  component<AudioSource>("audioData").play(std::make_shared<const AudioClip>(std::move(*clip)));
  speakingWord = false;
}

// --- The voice list ------------------------------------------------------------------------------

void spellingTest::GetVoicesButtonOnClickHandler() {
  if (!online()) {
    // Cleared in memory and in the preferences; cloudVoiceInUse is then false and the speak
    // routine turns to the device voice.
    voiceLoaded = false;
    ArrayPrefs(*services().prefs, *services().log).setBool("voiceLoaded", false);
    component<Text>("retrieveVoice").setText(scripts("You will be using the synthesied voice "));
    return;
  }
  startRoutine(awaitVoices(cloudVoice_->requestVoices(voiceLanguageTag(languagePosition_))));
  // Fills the panel from the list already held, if there is one; awaitVoices fills it again when
  // the new list arrives.
  FillVoicesList();
}

Routine spellingTest::awaitVoices(std::shared_ptr<HttpCall> call) {
  while (!call->done()) co_await nextFrame();
  const HttpResponse response = call->response();
  noteAnswer(response);
  auto voices = cloudVoice_->voicesOf(response);
  if (!voices) co_return;  // a failed list keeps what the panel had
  _voices = std::move(*voices);
  // Renews the record from the new list by the current name; without a match the former record
  // stays.
  if (currentvoicestring != kSynth)
    if (const CloudVoiceRecord* voice = voiceContaining(_voices, currentvoicestring))
      _currentVoice = *voice;
  FillVoicesList();
}

void spellingTest::FillVoicesList() {
  if (_voices.empty()) return;
  voiceOptions_ = offeredVoiceNames(_voices, currentLanguage);
  voiceOption_ = voiceOptions_.empty() ? -1 : 0;
  showVoiceOption();
  for (std::size_t i = 0; i < voiceOptions_.size(); ++i) {
    // Only an option equal to the current voice completes the setup. Without one, the panel merely
    // shows the first offer, and neither the voice nor voiceLoaded changes.
    if (voiceOptions_[i] != currentvoicestring) continue;
    // Relies on each offered name being present in _voices, as the result is dereferenced without
    // a check.
    _currentVoice = *voiceNamed(_voices, voiceOptions_[i]);
    voiceOption_ = static_cast<int>(i);
    showVoiceOption();
    VoiceSelectedDropdownOnChangedHandler(voiceOption_);
    voiceLoaded = true;
    services().log->info("Cloud voice ready: " + currentvoicestring);
    // A list that arrives while the voice is being changed must leave the panel open; one fetched
    // at the start closes it and brings back the voice button.
    if (!changingvoice) {
      exitVoice();
      show("changeVoiceButton", true);
      show("internetAccess", false);
    }
    return;
  }
}

void spellingTest::VoiceSelectedDropdownOnChangedHandler(int position) {
  if (position < 0 || position >= static_cast<int>(voiceOptions_.size()) || _voices.empty()) return;
  const std::string& option = voiceOptions_[static_cast<std::size_t>(position)];
  if (option.empty()) return;
  const CloudVoiceRecord* voice = voiceContaining(_voices, option);
  if (voice == nullptr) return;
  voiceOption_ = position;
  _currentVoice = *voice;
  currentvoicestring = voice->name;
  services().prefs->setString("currentVoice", currentvoicestring);
  showVoiceOption();
}

void spellingTest::previousVoice() {
  if (voiceOptions_.empty()) return;
  const int count = static_cast<int>(voiceOptions_.size());
  // Adding count keeps the remainder from going negative: with 5 voices, option 0 gives (0 - 1 +
  // 5) % 5 = 4, the last one.
  VoiceSelectedDropdownOnChangedHandler((voiceOption_ - 1 + count) % count);
}

void spellingTest::nextVoice() {
  if (voiceOptions_.empty()) return;
  // Wraps to the first voice: with 5 voices, option 4 gives 5 % 5 = 0.
  VoiceSelectedDropdownOnChangedHandler((voiceOption_ + 1) %
                                        static_cast<int>(voiceOptions_.size()));
}

// --- The panel -----------------------------------------------------------------------------------

void spellingTest::selectVoiceLanguage(std::string_view handler) {
  const VoiceLanguage* chosen = nullptr;
  for (const VoiceLanguage& language : voiceLanguages())
    if (language.handler == handler) chosen = &language;
  if (chosen == nullptr) return;
  // Must come before saveVoice, or the copy would hold the new choice and a failed request could
  // not bring back the old one.
  keepVoiceKeysUntilAnswered();
  currentLanguage = std::string(chosen->tag);
  // A code without a position takes that of en_US, which therefore has to be in the list.
  languagePosition_ = voiceLanguagePosition(chosen->code).value_or(*voiceLanguagePosition("en_US"));
  currentvoicestring = std::string(chosen->defaultVoice);
  saveVoice();
  showVoiceOption();
  GetVoicesButtonOnClickHandler();
}

// The voice, its language and the language's list position go together.
void spellingTest::saveVoice() {
  PreferenceStore& store = *services().prefs;
  store.transaction([&] {
    store.setString("currentVoice", currentvoicestring);
    store.setString("currentLanguage", currentLanguage);
    store.setInt("languageCode", languagePosition_);
  });
}

void spellingTest::changeVoice() {
  // Set before any request, because FillVoicesList reads it to decide whether to close the panel.
  changingvoice = true;
  // Offline the panel opens with a message only, and the controls for picking a voice are hidden.
  if (!online()) {
    show("selectVoice", true);
    setText("selectionText", scripts("You require internet access to change voice"));
    for (const char* part : {"languageCodesDropdown", "voicesDropdown", "testButton",
                             "selectVoiceText", "previousVoice", "nextVoice"})
      show(std::string("") + part, false);
    return;
  }
  keepVoiceKeysUntilAnswered();
  // Neither marker names a cloud voice, so the language of the current locale supplies a default
  // one.
  if (currentvoicestring == kSynth || currentvoicestring == kNotSetYet)
    selectVoiceLanguage(voiceLanguageOfLocale(login::localeVal).handler);
  show("selectVoice", true);
  show("retrieveVoice", false);
  bool known = false;
  for (const VoiceLanguage& language : voiceLanguages())
    known = known || language.tag == currentLanguage;
  // A stored tag that is not among the offered languages is replaced by the US English choice,
  // which sets language, voice and position anew.
  if (known) {
    languagePosition_ = positionOfVoiceTag(currentLanguage);
    showVoiceOption();
    GetVoicesButtonOnClickHandler();
  } else {
    selectVoiceLanguage("englishUSSelected");
  }
  // A voice list that failed at once has made the screen offline: then nothing is saved.
  if (online()) services().prefs->setString("currentLanguage", currentLanguage);
}

void spellingTest::TestTheVoice() {
  if (!online()) {
    changeVoice();
    return;
  }
  petReacts(PetReaction::Speak);
  playCharacter("TK_talk1");
  // The sample goes to speakInCloud directly, past the check of voiceLoaded, so the record has to
  // be checked here.
  if (!_currentVoice) return;
  ssmlOn_ = false;
  startRoutine(speakInCloud(scripts("If you like this voice tap the exit button to save")));
}

void spellingTest::exitVoice() {
  // Closing the panel offline saves nothing and leaves the preferences as they are.
  if (online()) {
    keepVoiceKeysUntilAnswered();
    saveVoice();
    playCharacter("TK_idle3");
  }
  changingvoice = false;
  show("selectVoice", false);
  focusWordInput();
}

void spellingTest::setSynthVoice() {
  // Changes the name in memory only, so a voice stored in the preferences is not overwritten here.
  currentvoicestring = kSynth;
  show("selectVoice", false);
}

void spellingTest::adjustSpeakingRate() {
  slowSpeakOn = !slowSpeakOn;
  component<Text>("slowButton")
      .setText(services().localization->text("UI", slowSpeakOn ? "Normal voice" : "Slow voice"));
  focusWordInput();
}

}  // namespace quillby
