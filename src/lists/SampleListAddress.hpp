#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillby {

// A sample list the web view opened: its name and the address of its sentences file.
struct SampleListFile {
  std::string name;
  std::string sentencesAddress;
};

// Whether an address lies in the configured upload folder (an address ending in "/"), where the
// sample lists' files are: opening one of them starts an import.
bool isUploadAddress(std::string_view address, std::string_view uploadFolder);

// The sample list of a picture's address. Only an address that begins with the configured upload
// folder address (ending in "/") is one; the rest of it, without any query or fragment, is the
// picture's file name, and the list is named by that name without its last four characters (a dot
// and a three-letter extension), percent-decoded. The sentences file is the same name with
// ".txt" in the same folder. Nothing when the address lies elsewhere, names a subfolder, leaves
// no name, or gives a name the list store would refuse (not UTF-8, a "/", "\", "..", a control
// character, a stored key's spelling, or more than the longest name kept).
std::optional<SampleListFile> sampleListFile(std::string_view address,
                                             std::string_view uploadFolder);

}  // namespace quillby
