/*
 * Turns the address of a picture in the upload folder into the list's name and the address of its
 * sentences file, or into nothing when a check fails.
 */
#include "lists/SampleListAddress.hpp"

#include "lists/CustomListStore.hpp"
#include "platform/text/UriEscape.hpp"
#include "platform/text/Utf16.hpp"

namespace quillby {
namespace {

constexpr std::size_t kExtensionLength = 4;

}  // namespace

bool isUploadAddress(std::string_view address, std::string_view uploadFolder) {
  // Without the closing "/" a folder ending in "/up" would also match "/upper/x.png".
  return !uploadFolder.empty() && uploadFolder.back() == '/' && address.starts_with(uploadFolder);
}

std::optional<SampleListFile> sampleListFile(std::string_view address,
                                             std::string_view uploadFolder) {
  if (!isUploadAddress(address, uploadFolder)) return std::nullopt;
  std::string_view file = address.substr(uploadFolder.size());
  file = file.substr(0, file.find_first_of("?#"));
  if (file.size() <= kExtensionLength || file.find('/') != std::string_view::npos)
    return std::nullopt;
  const std::string_view stem = file.substr(0, file.size() - kExtensionLength);
  const auto name = unescapeUriComponent(stem);
  // A name that validUtf8 would have to change is refused, not repaired.
  if (!name || validUtf8(*name) != *name || !CustomListStore::isSafeListName(*name) ||
      utf16Length(*name) > CustomListStore::kLongestEntry)
    return std::nullopt;
  // The name is decoded but the address keeps the escapes: "My%20List.png" gives "My List" and
  // "My%20List.txt".
  return SampleListFile{*name, std::string(uploadFolder) + std::string(stem) + ".txt"};
}

}  // namespace quillby
