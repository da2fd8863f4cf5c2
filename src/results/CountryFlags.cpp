/*
 * Lowers a region code and looks it up in a fixed list to choose a picture path, with one neutral
 * picture for whatever is not found.
 */
#include "results/CountryFlags.hpp"

#include <algorithm>
#include <array>

namespace quillby {
namespace {

// The regions with a flag under assets/art/flags, in lower case.
constexpr std::array<std::string_view, 27> kFlags{
    "at", "au", "be", "ca", "ch", "de", "dk", "ee", "es", "fi", "fr", "gb", "hu", "ie",
    "is", "it", "jp", "lt", "lu", "nl", "no", "pl", "ro", "ru", "se", "ua", "us"};

}  // namespace

std::string flagPicture(std::string_view region) {
  std::string lower;
  for (const char character : region) {
    // Only capitals pass, so "au" gets the neutral picture as well.
    if (character < 'A' || character > 'Z') return "art/flags/unknownflag.svg";
    lower += static_cast<char>(character - 'A' + 'a');
  }
  // An empty region gets through the loop and is caught by the length.
  if (lower.size() != 2 || std::find(kFlags.begin(), kFlags.end(), lower) == kFlags.end())
    return "art/flags/unknownflag.svg";
  return "art/flags/" + lower + "flag.svg";
}

}  // namespace quillby
