/*
 * Judges a typed spelling, keeps the lists of words spelled right and builds the texts shown
 * afterwards. The functions hold no state: the caller owns the lists and passes the texts in.
 * Words in the lists are compared exactly, while a typed answer is compared after composing and
 * lower-casing.
 */
#include "spelling/AnswerRule.hpp"

#include <algorithm>

#include "platform/text/CaseMapping.hpp"

namespace quillby {

bool answerIsRight(std::string_view typed, std::string_view expected) {
  // Composed first: a keyboard may send an accent as a separate combining character.
  const std::string answer = toLowerText(composeText(trimText(typed)));
  // The emptiness test comes first because blank input trims to nothing and would otherwise equal
  // an empty expected word.
  return !answer.empty() && answer == toLowerText(composeText(expected));
}

bool addProgressWord(std::vector<std::string>& words, const std::string& word) {
  // The search keeps the list free of duplicates; "Cat" and "cat" count as two words.
  if (word.empty() || std::find(words.begin(), words.end(), word) != words.end()) return false;
  words.push_back(word);
  return true;
}

bool removeProgressWord(std::vector<std::string>& words, const std::string& word) {
  return std::erase(words, word) > 0;
}

bool everyWordRight(const std::vector<std::string>& levelWords,
                    const std::vector<std::string>& correct) {
  return std::all_of(levelWords.begin(), levelWords.end(), [&](const std::string& word) {
    // Empty entries count as done, and a level without words gives true.
    return word.empty() || std::find(correct.begin(), correct.end(), word) != correct.end();
  });
}

std::string wrongAnswerText(const RunTexts& texts, std::string_view typed,
                            std::string_view expected) {
  return texts.yourSpellingWas + trimText(typed) + "\n" + texts.correctSpellingIs + "\n" +
         std::string(expected);
}

std::string scoreText(const RunTexts& texts, int correct, int asked) {
  return texts.yourScoreWas + "\n" + std::to_string(correct) + texts.outOf + std::to_string(asked);
}

std::string challengeScoreText(const RunTexts& texts, int correct, int asked, int seconds) {
  return scoreText(texts, correct, asked) + "\n" + texts.yourTimeWas + " " +
         std::to_string(seconds);
}

}  // namespace quillby
