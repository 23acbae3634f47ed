/*
 * Translates the two strings of a browser keyboard event: `code` into an engine key by table
 * lookup, and `key` into the character it types by strict UTF-8 decoding. The two are independent,
 * so a key may be unknown and still type something. The decoder takes the length from the lead
 * byte, gathers the payload bits, and then rejects what is not a single printable code point. Both
 * functions keep no state and report failure by value, as UNKNOWN or 0.
 */
#include "vantrel/platform/web/DomKeyCode.h"

namespace vn {

namespace {

struct DomKey {
  const char *dom_code;
  KeyCode key;
};

// Both Enter keys are one key to the engine, as on the desktop.
const DomKey DOM_KEYS[] = {
    {"KeyA", KeyCode::A},
    {"KeyB", KeyCode::B},
    {"KeyC", KeyCode::C},
    {"KeyD", KeyCode::D},
    {"KeyE", KeyCode::E},
    {"KeyF", KeyCode::F},
    {"KeyG", KeyCode::G},
    {"KeyH", KeyCode::H},
    {"KeyI", KeyCode::I},
    {"KeyJ", KeyCode::J},
    {"KeyK", KeyCode::K},
    {"KeyL", KeyCode::L},
    {"KeyM", KeyCode::M},
    {"KeyN", KeyCode::N},
    {"KeyO", KeyCode::O},
    {"KeyP", KeyCode::P},
    {"KeyQ", KeyCode::Q},
    {"KeyR", KeyCode::R},
    {"KeyS", KeyCode::S},
    {"KeyT", KeyCode::T},
    {"KeyU", KeyCode::U},
    {"KeyV", KeyCode::V},
    {"KeyW", KeyCode::W},
    {"KeyX", KeyCode::X},
    {"KeyY", KeyCode::Y},
    {"KeyZ", KeyCode::Z},
    {"Digit0", KeyCode::NUM_0},
    {"Digit1", KeyCode::NUM_1},
    {"Digit2", KeyCode::NUM_2},
    {"Digit3", KeyCode::NUM_3},
    {"Digit4", KeyCode::NUM_4},
    {"Digit5", KeyCode::NUM_5},
    {"Digit6", KeyCode::NUM_6},
    {"Digit7", KeyCode::NUM_7},
    {"Digit8", KeyCode::NUM_8},
    {"Digit9", KeyCode::NUM_9},
    {"Escape", KeyCode::ESCAPE},
    {"ControlLeft", KeyCode::LEFT_CONTROL},
    {"ShiftLeft", KeyCode::LEFT_SHIFT},
    {"AltLeft", KeyCode::LEFT_ALT},
    {"MetaLeft", KeyCode::LEFT_SYSTEM},
    {"ControlRight", KeyCode::RIGHT_CONTROL},
    {"ShiftRight", KeyCode::RIGHT_SHIFT},
    {"AltRight", KeyCode::RIGHT_ALT},
    {"MetaRight", KeyCode::RIGHT_SYSTEM},
    {"ContextMenu", KeyCode::MENU},
    {"BracketLeft", KeyCode::LEFT_BRACKET},
    {"BracketRight", KeyCode::RIGHT_BRACKET},
    {"Semicolon", KeyCode::SEMICOLON},
    {"Comma", KeyCode::COMMA},
    {"Period", KeyCode::PERIOD},
    {"Quote", KeyCode::QUOTE},
    {"Slash", KeyCode::SLASH},
    {"Backslash", KeyCode::BACKSLASH},
    {"Backquote", KeyCode::TILDE},
    {"Equal", KeyCode::EQUAL},
    {"Minus", KeyCode::HYPHEN},
    {"Space", KeyCode::SPACE},
    {"Enter", KeyCode::ENTER},
    {"NumpadEnter", KeyCode::ENTER},
    {"Backspace", KeyCode::BACKSPACE},
    {"Tab", KeyCode::TAB},
    {"PageUp", KeyCode::PAGE_UP},
    {"PageDown", KeyCode::PAGE_DOWN},
    {"End", KeyCode::END},
    {"Home", KeyCode::HOME},
    {"Insert", KeyCode::INSERT},
    {"Delete", KeyCode::DELETE},
    {"NumpadAdd", KeyCode::ADD},
    {"NumpadSubtract", KeyCode::SUBTRACT},
    {"NumpadMultiply", KeyCode::MULTIPLY},
    {"NumpadDivide", KeyCode::DIVIDE},
    {"ArrowLeft", KeyCode::LEFT},
    {"ArrowRight", KeyCode::RIGHT},
    {"ArrowUp", KeyCode::UP},
    {"ArrowDown", KeyCode::DOWN},
    {"Numpad0", KeyCode::NUMPAD_0},
    {"Numpad1", KeyCode::NUMPAD_1},
    {"Numpad2", KeyCode::NUMPAD_2},
    {"Numpad3", KeyCode::NUMPAD_3},
    {"Numpad4", KeyCode::NUMPAD_4},
    {"Numpad5", KeyCode::NUMPAD_5},
    {"Numpad6", KeyCode::NUMPAD_6},
    {"Numpad7", KeyCode::NUMPAD_7},
    {"Numpad8", KeyCode::NUMPAD_8},
    {"Numpad9", KeyCode::NUMPAD_9},
    {"F1", KeyCode::F1},
    {"F2", KeyCode::F2},
    {"F3", KeyCode::F3},
    {"F4", KeyCode::F4},
    {"F5", KeyCode::F5},
    {"F6", KeyCode::F6},
    {"F7", KeyCode::F7},
    {"F8", KeyCode::F8},
    {"F9", KeyCode::F9},
    {"F10", KeyCode::F10},
    {"F11", KeyCode::F11},
    {"F12", KeyCode::F12},
    {"F13", KeyCode::F13},
    {"F14", KeyCode::F14},
    {"F15", KeyCode::F15},
    {"Pause", KeyCode::PAUSE},
};

/// How many bytes a UTF-8 sequence led by `lead` holds; 0 for a byte that
/// cannot lead one.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only lead overlong forms of
  // ASCII, so none of them starts a sequence.
  if (lead >= 0xC2 && lead <= 0xDF) {
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    return 3;
  }
  // A lead of 0xF5 or more would always decode past 0x10FFFF.
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  return 0;
}

// Indexed by a sequence's length: the bits its lead byte carries, and the
// smallest code point that needs that many bytes (a smaller one is overlong).
const unsigned char LEAD_PAYLOAD_MASKS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
const char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
const char32_t FIRST_SURROGATE = 0xD800;
const char32_t LAST_SURROGATE = 0xDFFF;
const char32_t FIRST_PRINTABLE = 0x20;
const char32_t DELETE = 0x7F;
const char32_t LAST_CONTROL = 0x9F;
const char32_t LAST_CODE_POINT = 0x10FFFF;
const unsigned char CONTINUATION_MASK = 0xC0;
const unsigned char CONTINUATION_MARK = 0x80;
const int BITS_PER_CONTINUATION = 6;

// Surrogates are halves of UTF-16 pairs, not characters, and UTF-8 does not allow them.
bool isSurrogate(char32_t character) {
  return character >= FIRST_SURROGATE && character <= LAST_SURROGATE;
}

// Covers 0x00 to 0x1F and 0x7F to 0x9F; the space, 0x20, is printable and passes.
bool isControl(char32_t character) {
  return character < FIRST_PRINTABLE || (character >= DELETE && character <= LAST_CONTROL);
}

} // namespace

// Searches the table from the top for an exact, case-sensitive match. Several codes may share a
// key, as the Enter keys do, but a code listed twice would only ever give its first entry.
KeyCode keyCodeFromDomCode(const std::string &dom_code) {
  for (const DomKey &dom_key : DOM_KEYS) {
    if (dom_code == dom_key.dom_code) {
      return dom_key.key;
    }
  }
  return KeyCode::UNKNOWN;
}

// For "é", the bytes 0xC3 0xA9: the lead gives length 2 and payload 0x03, the second byte gives
// 0x29, and (0x03 << 6) | 0x29 is 0xE9.
char32_t typedCharacterFromDomKey(const std::string &dom_key) {
  const std::size_t length = dom_key.empty() ? 0 : sequenceLength(dom_key[0]);
  // Named keys mostly fall out here: "Enter" leads with an ASCII byte, so its length would be 1,
  // but it holds 5 bytes. The test also guarantees that the loop below stays inside the string.
  if (length == 0 || length != dom_key.size()) {
    return 0;
  }
  // The cast matters where char is signed: a lead byte of 0x80 or more would otherwise widen to a
  // negative number.
  char32_t character = static_cast<unsigned char>(dom_key[0]) & LEAD_PAYLOAD_MASKS[length];
  for (std::size_t i = 1; i < length; i++) {
    const unsigned char byte = static_cast<unsigned char>(dom_key[i]);
    // Each byte after the lead must have the form 10xxxxxx; its low six bits are the payload.
    if ((byte & CONTINUATION_MASK) != CONTINUATION_MARK) {
      return 0;
    }
    character = (character << BITS_PER_CONTINUATION) | (byte & ~CONTINUATION_MASK);
  }
  // Well-formed bytes can still give a bad value: 0xE0 0x80 0x80 decodes to 0, below the 0x800
  // that three bytes need; 0xED 0xA0 0x80 gives the surrogate 0xD800; 0xF4 0x90 0x80 0x80 gives
  // 0x110000, past the last code point.
  if (character < SMALLEST_OF_LENGTH[length] || character > LAST_CODE_POINT ||
      isSurrogate(character) || isControl(character)) {
    return 0;
  }
  return character;
}

} // namespace vn
