#ifndef VN_EVENT_TEXT_H
#define VN_EVENT_TEXT_H

#include <string>

#include "vantrel/core/Event.h"

namespace vn {

/// The type of EventText.
inline const std::string TEXT_EVENT = "vn::text";

/// A character typed at the keyboard, as the keyboard layout, Shift and Caps
/// Lock make it; the input manager sends it to the objects registered for
/// TEXT_EVENT, after the key's pressed event. Only printable characters come:
/// Backspace, Enter, Tab, Escape and Delete are read as keys (EventKeyboard).
class EventText : public Event {
public:
  /// Character 0 until set.
  EventText();

  /// The Unicode code point typed.
  ///@{
  void setCharacter(char32_t new_character);
  char32_t getCharacter() const;
  ///@}

  /// The character as UTF-8 text, to append to a string being typed.
  std::string getText() const;

private:
  char32_t character;
};

} // namespace vn

#endif
