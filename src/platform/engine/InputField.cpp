/*
 * Edits a UTF-8 string through a caret that counts characters, turning it into a byte offset only
 * when text is inserted or erased. Each edit settles the text and the caret before it fires
 * onValueChanged, so listeners read a finished state. Handlers from the layout are attached and
 * recorded in one step, and cloning replays that record against the new owner.
 */
#include "platform/engine/InputField.hpp"

#include <algorithm>

#include "platform/text/Utf16.hpp"

namespace quillby {
namespace {

bool isContinuationByte(char byte) {
  // Continuation bytes have the form 10xxxxxx: in C3 A9 (one character), C3 masks to C0 and starts
  // it, A9 masks to 80 and is skipped.
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t countCharacters(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char byte) { return !isContinuationByte(byte); }));
}

}  // namespace

void InputField::setText(std::string text) {
  setTextWithoutNotify(std::move(text));
  onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  // A shorter text must not leave the caret past its end: caret 5 with the new text "abc" becomes
  // 3.
  caret_ = std::min(caret_, length());
  if (focused_) caret_ = length();
}

void InputField::activate() {
  focused_ = true;
  caret_ = length();
  onSelect.invoke(text_);
}

void InputField::deactivate() {
  // An unfocused field has no edit to end, so a repeated call fires nothing.
  if (!focused_) return;
  focused_ = false;
  onEndEdit.invoke(text_);
}

void InputField::setCaretPosition(std::size_t position) {
  caret_ = std::min(position, length());
}

std::size_t InputField::length() const {
  return countCharacters(text_);
}

// Skips to the lead byte of the wanted character: 2 in "aéb" gives byte 3. A count at or past the
// length gives the byte size, so inserting there appends.
std::size_t InputField::byteOffset(std::size_t characters) const {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (isContinuationByte(text_[i])) continue;
    if (seen == characters) return i;
    ++seen;
  }
  return text_.size();
}

void InputField::insert(std::string_view utf8) {
  if (readOnly || utf8.empty()) return;
  // Only valid UTF-8 enters the field, so its characters can be counted by their lead bytes.
  std::string accepted = validUtf8(utf8);
  if (characterLimit > 0) {
    // Text set from code may exceed the limit; the test keeps the unsigned subtraction from
    // wrapping.
    const std::size_t room = characterLimit > length() ? characterLimit - length() : 0;
    std::size_t end = 0, taken = 0;
    while (end < accepted.size() && taken < room) {
      // Takes a lead byte, then its continuation bytes, so the cut never splits a character.
      ++end;
      while (end < accepted.size() && isContinuationByte(accepted[end])) ++end;
      ++taken;
    }
    accepted.resize(end);
  }
  if (accepted.empty()) return;
  text_.insert(byteOffset(caret_), accepted);
  caret_ += countCharacters(accepted);
  onValueChanged.invoke(text_);
}

void InputField::backspace() {
  if (readOnly || caret_ == 0) return;
  const std::size_t from = byteOffset(caret_ - 1);
  text_.erase(from, byteOffset(caret_) - from);
  --caret_;
  onValueChanged.invoke(text_);
}

void InputField::deleteForward() {
  if (readOnly || caret_ >= length()) return;
  const std::size_t from = byteOffset(caret_);
  text_.erase(from, byteOffset(caret_ + 1) - from);
  onValueChanged.invoke(text_);
}

void InputField::moveCaret(int characters) {
  // Signed, so that caret 2 moved by -5 gives -3 and clamps to 0 rather than wrapping.
  const auto moved = static_cast<long>(caret_) + characters;
  caret_ = static_cast<std::size_t>(std::clamp(moved, 0L, static_cast<long>(length())));
}

void InputField::submit() {
  onSubmit.invoke(text_);
  onEndEdit.invoke(text_);
}

Event<const std::string&>* InputField::eventNamed(std::string_view name) {
  if (name == "onSelect") return &onSelect;
  if (name == "onValueChanged") return &onValueChanged;
  if (name == "onSubmit") return &onSubmit;
  if (name == "onEndEdit") return &onEndEdit;
  return nullptr;
}

void InputField::wire(GameObject& self, std::string_view event, const HandlerBinding& binding,
                      const BindingResolver& resolver) {
  auto* target = eventNamed(event);
  if (target == nullptr) return;
  auto callable = resolver(binding, self);
  target->addListener([callable](const std::string& value) { callable(value); },
                      ListenerKind::Layout);
  wiring_.record(std::string(event), binding, resolver);
}

std::unique_ptr<Component> InputField::cloneFor(GameObject& newOwner) const {
  auto copy = std::make_unique<InputField>();
  // Copied directly, so no event fires; the copy starts unfocused with its caret at 0.
  copy->text_ = text_;
  copy->placeholder = placeholder;
  copy->placeholderLocalized = placeholderLocalized;
  copy->characterLimit = characterLimit;
  copy->readOnly = readOnly;
  copy->fontSize = fontSize;
  copy->textColour = textColour;
  copy->placeholderColour = placeholderColour;
  copy->align = align;
  for (const auto& entry : wiring_.entries())
    copy->wire(newOwner, entry.event, entry.binding, wiring_.resolver());
  return copy;
}

}  // namespace quillby
