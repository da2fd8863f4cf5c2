#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillby {

// A typed answer is right when, with Unicode white space removed at both ends and lower-cased by
// the full Unicode rules, it equals the expected word lower-cased: "Éléphant " matches
// "éléphant", "STRAßE" matches "straße", "Blåbär" matches "blåbär". A blank inside the answer, or
// an empty answer, is wrong.
bool answerIsRight(std::string_view typed, std::string_view expected);

// A progress list holds each word at most once. Both return true when the list changed.
bool addProgressWord(std::vector<std::string>& words, const std::string& word);
bool removeProgressWord(std::vector<std::string>& words, const std::string& word);
// True when every non-empty word of `levelWords` is in `correct`.
bool everyWordRight(const std::vector<std::string>& levelWords,
                    const std::vector<std::string>& correct);

// Coins paid at the end of a typed test or challenge with every word right.
constexpr int kFullMarksCoins = 10;

// The texts shown after an answer and at the end of a run, built from the string-table entries
// given ("Your score was ", " out of ", ...), which carry their own blanks.
struct RunTexts {
  std::string yourSpellingWas;
  std::string correctSpellingIs;
  std::string yourScoreWas;
  std::string outOf;
  std::string yourTimeWas;
};
// "You wrote cta\nCorrect spelling is \ncat": the typed text trimmed, case kept.
std::string wrongAnswerText(const RunTexts& texts, std::string_view typed,
                            std::string_view expected);
// "Your score was \n3 out of 10".
std::string scoreText(const RunTexts& texts, int correct, int asked);
// The score, a line break, then "Your time was 42".
std::string challengeScoreText(const RunTexts& texts, int correct, int asked, int seconds);

}  // namespace quillby
