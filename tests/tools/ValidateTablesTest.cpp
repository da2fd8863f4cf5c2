#include <gtest/gtest.h>

#include "support/FileBytes.hpp"
#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

namespace fs = std::filesystem;

// Runs the content validation on `assets` and `code` for German and returns what it printed.
std::string validateGerman(const fs::path& assets, const fs::path& code, const fs::path& out) {
  const std::string command = std::string("'") + QUILLBY_VALIDATE_CONTENT + "' '" +
                              assets.string() + "' --skip-pictures --code '" + code.string() +
                              "' --lang de > '" + out.string() + "'";
  EXPECT_EQ(runProgram({"/bin/sh", "-c", command}), 1) << "problems give exit status 1";
  return readFile(out);
}

// The tables' mechanical faults are reported with their file and line; what is right is not.
TEST(ValidateTables, ReportsEllipsesEnglishLeftOverAndKeysTheCodeAsksFor) {
  TempFolder folder;
  const fs::path assets = folder / "assets";
  writeFile(assets / "localization/en/UI.json",
            R"({"OK": "OK", "Loading...": "Loading…", "Back": "Back", "Next": "Next"})");
  writeFile(assets / "localization/en/Scripts.json", R"({"Time": "Time", "Grade": "Grade"})");
  writeFile(assets / "localization/de/UI.json",
            "{\n  \"OK\": \"OK\",\n  \"Loading...\": "
            "\"Wird geladen...\",\n  \"Back\": \"Back\",\n"
            "  \"Next\": \"Weiter\"\n}");
  writeFile(assets / "localization/de/Scripts.json", R"({"Time": "Zeit"})");
  writeFile(folder / "src/screen.cpp", R"(text("Scripts", "Grade"); text("UI", "Next");)");
  writeFile(assets / "scenes/shared/gate.json",
            R"({"objects": [{"text": {"localized": ["Scripts", "Time"]}}]})");

  const std::string printed = validateGerman(assets, folder / "src", folder / "out.txt");
  const std::string ui = (assets / "localization/de/UI.json").string();
  const std::string scripts = (assets / "localization/de/Scripts.json").string();
  EXPECT_NE(printed.find(ui + ":3: \"Loading...\" writes three dots"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find(ui + ":4: \"Back\" is the English text \"Back\""), std::string::npos)
      << printed;
  EXPECT_NE(printed.find(scripts + ":0: lacks \"Grade\", which"), std::string::npos) << printed;
  // "OK" is the German word too; "Next" and the layout's "Time" are there.
  EXPECT_EQ(printed.find("\"OK\""), std::string::npos) << printed;
  EXPECT_EQ(printed.find("lacks \"Next\""), std::string::npos) << printed;
  EXPECT_EQ(printed.find("lacks \"Time\""), std::string::npos) << printed;
}

}  // namespace
}  // namespace quillby
