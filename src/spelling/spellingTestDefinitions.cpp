// The spelling test screen's definition button: the word's definition from the language's
// definitions, else from a web dictionary (English, French) or the completion service, spoken
// through the screen's speak routine. Web look-ups run on the HTTP workers and are polled over
// frames, so the screen never waits for them.

#include "core/login.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/definitions/DefinitionServices.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Text.hpp"
#include "platform/text/CaseMapping.hpp"
#include "spelling/Definitions.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {
namespace {

// The notice asks for a word in the attention colour until one is chosen, then reads as body text.
const Colour kClueNeeded{1, 0.478f, 0.42f, 1};
const Colour kClueChosen{0.165f, 0.184f, 0.271f, 1};

}  // namespace

// In the crossword the definition is the clue of the chosen word: before a word is chosen the
// button only points the child at the notice.
bool spellingTest::crosswordClueChosen() {
  if (!(inGridGame() && testOrPractice::gameNumber == gameSelected::kCrossword)) return true;
  const bool chosen = gameSelected::preschoolSelected
                          ? object("crosswordImage").activeSelf()
                          : object("wordSearchplaySentenceButton").activeSelf();
  component<Text>("crosswordInfo").colour = chosen ? kClueChosen : kClueNeeded;
  return chosen;
}

void spellingTest::getDefinition() {
  focusWordInput();
  if (!crosswordClueChosen()) return;
  using Kind = DefinitionSource::Kind;
  const DefinitionSource source =
      definitionSource(login::definitionWords, word, login::languageSet);
  const Services& platform = services();
  const auto web =
      std::make_shared<DefinitionServices>(*platform.http, *platform.log, *platform.settings);
  switch (source.kind) {
    case Kind::Nothing:
      return;
    case Kind::Listed:
      SynthesizeButtonOnClickHandler(source.text);
      return;
    case Kind::EnglishDictionary:
      if (auto call = web->requestEnglish(word))
        startRoutine(speakDefinitionWhenAnswered(web, std::move(call), source.kind));
      return;
    case Kind::FrenchDictionary:
      if (auto call = web->requestFrench(word))
        startRoutine(speakDefinitionWhenAnswered(web, std::move(call), source.kind));
      return;
    case Kind::Completion: {
      const std::string prompt =
          scripts("Definition of word") + " " + word + " " + scripts("in 10 words or less");
      if (auto call = web->requestCompletion(prompt))
        startRoutine(speakDefinitionWhenAnswered(web, std::move(call), source.kind));
      return;
    }
  }
}

Routine spellingTest::speakDefinitionWhenAnswered(std::shared_ptr<const DefinitionServices> web,
                                                  std::shared_ptr<HttpCall> call,
                                                  DefinitionSource::Kind kind) {
  while (!call->done()) co_await nextFrame();
  const HttpResponse response = call->response();
  std::optional<std::string> definition;
  switch (kind) {
    case DefinitionSource::Kind::EnglishDictionary:
      definition = web->englishDefinitionOf(response);
      break;
    case DefinitionSource::Kind::FrenchDictionary:
      definition = web->frenchDefinitionOf(response);
      if (definition && definition->empty()) definition = scripts("no definition found");
      break;
    default:
      definition = web->completionOf(response);
      if (definition) *definition = trimText(*definition);
      break;
  }
  if (!definition) co_return;
  services().log->info("Definition: " + *definition);
  SynthesizeButtonOnClickHandler(*definition);
}

}  // namespace quillby
