#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/LayoutWiring.hpp"
#include "platform/engine/Text.hpp"

namespace quillby {

// A one-line text box. The caret counts characters (code points) from the start of the text.
// Typed text goes into the focused field; Enter submits it.
class InputField final : public Component {
 public:
  Event<const std::string&> onSelect;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onSubmit;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text from code; fires the value-changed event like typing would.
  void setText(std::string text);
  // Sets the text without firing any event.
  void setTextWithoutNotify(std::string text);

  std::string placeholder;
  std::optional<LocalizedKey> placeholderLocalized;
  // Called by the engine with the localization's revision: fills `placeholder` from its table
  // entry when the display language changed since it was last shown.
  template <typename Lookup>
  void refreshPlaceholder(std::uint64_t revision, Lookup lookup) {
    if (!placeholderLocalized || (placeholderRevision_ && *placeholderRevision_ == revision))
      return;
    placeholder = lookup(placeholderLocalized->table, placeholderLocalized->key);
    placeholderRevision_ = revision;
  }
  std::size_t characterLimit = 0;  // 0: no limit
  bool readOnly = false;
  float fontSize = 32;
  Colour textColour{0.16f, 0.18f, 0.27f, 1};
  Colour placeholderColour{0.55f, 0.58f, 0.66f, 1};
  TextAlign align = TextAlign::Centre;
  // Where the field's text is drawn inside the field's rect: clear of its rounded ends.
  static Rect textArea(Rect rect) { return {rect.x + 16, rect.y, rect.width - 32, rect.height}; }

  bool focused() const { return focused_; }
  // Focuses the field (as a tap would) and fires the select event.
  void activate();
  void deactivate();

  std::size_t caretPosition() const { return caret_; }
  void setCaretPosition(std::size_t position);
  std::size_t length() const;

  // Editing, as the keyboard does it. Ignored when read-only.
  void insert(std::string_view utf8);
  void backspace();
  void deleteForward();
  void moveCaret(int characters);
  void submit();

  void wire(GameObject& self, std::string_view event, const HandlerBinding& binding,
            const BindingResolver& resolver);
  std::unique_ptr<Component> cloneFor(GameObject& newOwner) const override;

 private:
  Event<const std::string&>* eventNamed(std::string_view name);
  std::size_t byteOffset(std::size_t characters) const;

  std::string text_;
  std::optional<std::uint64_t> placeholderRevision_;
  std::size_t caret_ = 0;
  bool focused_ = false;
  LayoutWiring wiring_;
};

}  // namespace quillby
