/*
 * Checks how the address of a picture in the upload folder is turned into a list name and the
 * address of its sentences file. Addresses outside the folder, or whose decoded name is unusable,
 * must give no value at all.
 */
#include "lists/SampleListAddress.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

// The closing slash is part of the rule, since the folder is matched as the beginning of an
// address.
constexpr const char* kFolder = "https://lists.example/wp-content/uploads/2022/08/";

// The query and fragment do not count, and the name is judged after percent decoding, so "%2F" is
// refused like a plain slash. The limit of 255 applies to the name without its ending: 255 letters
// plus ".jpg" pass, 256 do not.
TEST(SampleListFile, OnlyPicturesOfTheUploadFolderNameAList) {
  const std::string folder = kFolder;
  const struct {
    std::string address;
    std::optional<std::string> name;
  } cases[] = {
      {folder + "grade2week5.jpg", "grade2week5"},
      {folder + "grade2week5.jpeg", "grade2week5."},  // the rule always cuts four characters
      {folder + "Week%201.png", "Week 1"},
      {folder + "%C3%A9t%C3%A9.png", "\u00e9t\u00e9"},
      {folder + "grade2week5.jpg?ver=2#top", "grade2week5"},
      {folder + "a.jpg", "a"},
      {folder + ".jpg", std::nullopt},  // no name left
      {folder, std::nullopt},
      {folder + "sub/list.jpg", std::nullopt},
      {folder + "and%2For.jpg", std::nullopt},  // a decoded "/"
      {folder + "%2E%2E.jpg", std::nullopt},
      {folder + "tab%09.jpg", std::nullopt},
      {folder + "bad%FF.jpg", std::nullopt},  // not UTF-8
      {folder + "bad%4.jpg", std::nullopt},
      {folder + "customListNames.jpg", std::nullopt},
      {folder + std::string(256, 'x') + ".jpg", std::nullopt},
      {folder + std::string(255, 'x') + ".jpg", std::string(255, 'x')},
      // Anywhere else, even with "uploads" in it.
      {"https://elsewhere.example/wp-content/uploads/2022/08/grade2week5.jpg", std::nullopt},
      {"https://lists.example/uploads/grade2week5.jpg", std::nullopt},
      {"https://lists.example/wp-content/uploads/2022/08.evil/x.jpg", std::nullopt},
  };
  for (const auto& [address, name] : cases) {
    SCOPED_TRACE(address);
    const auto file = sampleListFile(address, folder);
    ASSERT_EQ(file.has_value(), name.has_value());
    if (file) EXPECT_EQ(file->name, *name);
  }
  // A folder address that does not end in "/" would let "08.evil/" pass: it names nothing.
  EXPECT_FALSE(sampleListFile(folder + "x.jpg", folder.substr(0, folder.size() - 1)));
  EXPECT_FALSE(sampleListFile("x.jpg", ""));
}

// The sentences address keeps the percent encoding that the name loses: "Week%201.png?x=1" names
// the list "Week 1" but leads to "Week%201.txt", with the query dropped.
TEST(SampleListFile, TheSentencesFileLiesBesideThePicture) {
  const std::string folder = kFolder;
  EXPECT_EQ(sampleListFile(folder + "grade2week5.jpg", folder)->sentencesAddress,
            folder + "grade2week5.txt");
  EXPECT_EQ(sampleListFile(folder + "Week%201.png?x=1", folder)->sentencesAddress,
            folder + "Week%201.txt");
}

}  // namespace
}  // namespace quillby
