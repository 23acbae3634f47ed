#include "vantrel/platform/terminal/KeyParser.h"

#include <algorithm>
#include <cstdio>

#include "vantrel/core/Utf8.h"

namespace vn {

namespace {

const char ESCAPE = '\x1b';
const char DELETE = '\x7f';
const char FIRST_PRINTABLE = ' ';
/// A control sequence longer than this is no sequence a terminal sends.
const std::size_t MAX_SEQUENCE_BYTES = 64;
/// A field of a control sequence that was left out.
const int ABSENT = -1;

/// Byte classes of a control sequence (ECMA-48): parameters, intermediates, the final byte.
bool isParameterByte(unsigned char byte) {
  return byte >= 0x30 && byte <= 0x3F;
}
bool isIntermediateByte(unsigned char byte) {
  return byte >= 0x20 && byte <= 0x2F;
}
bool isFinalByte(unsigned char byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

/// A character and the key of a US layout that types it.
struct CharacterKey {
  char character;
  KeyCode key;
  bool shifted;
};

const CharacterKey CHARACTER_KEYS[] = {
    {' ', KeyCode::SPACE, false},         {'[', KeyCode::LEFT_BRACKET, false},
    {']', KeyCode::RIGHT_BRACKET, false}, {';', KeyCode::SEMICOLON, false},
    {',', KeyCode::COMMA, false},         {'.', KeyCode::PERIOD, false},
    {'\'', KeyCode::QUOTE, false},        {'/', KeyCode::SLASH, false},
    {'\\', KeyCode::BACKSLASH, false},    {'`', KeyCode::TILDE, false},
    {'=', KeyCode::EQUAL, false},         {'-', KeyCode::HYPHEN, false},
    {'{', KeyCode::LEFT_BRACKET, true},   {'}', KeyCode::RIGHT_BRACKET, true},
    {':', KeyCode::SEMICOLON, true},      {'<', KeyCode::COMMA, true},
    {'>', KeyCode::PERIOD, true},         {'"', KeyCode::QUOTE, true},
    {'?', KeyCode::SLASH, true},          {'|', KeyCode::BACKSLASH, true},
    {'~', KeyCode::TILDE, true},          {'+', KeyCode::EQUAL, true},
    {'_', KeyCode::HYPHEN, true},         {'!', KeyCode::NUM_1, true},
    {'@', KeyCode::NUM_2, true},          {'#', KeyCode::NUM_3, true},
    {'$', KeyCode::NUM_4, true},          {'%', KeyCode::NUM_5, true},
    {'^', KeyCode::NUM_6, true},          {'&', KeyCode::NUM_7, true},
    {'*', KeyCode::NUM_8, true},          {'(', KeyCode::NUM_9, true},
    {')', KeyCode::NUM_0, true},
};

KeyCode offsetKey(KeyCode first, int offset) {
  return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

/// The key that types `character` on a US layout, with Shift added to
/// `modifiers` where it takes Shift; UNKNOWN for any other character.
KeyCode keyOfCharacter(char32_t character, unsigned int &modifiers) {
  if (character >= 'a' && character <= 'z') {
    return offsetKey(KeyCode::A, static_cast<int>(character - 'a'));
  }
  if (character >= 'A' && character <= 'Z') {
    modifiers |= MODIFIER_SHIFT;
    return offsetKey(KeyCode::A, static_cast<int>(character - 'A'));
  }
  if (character >= '0' && character <= '9') {
    return offsetKey(KeyCode::NUM_0, static_cast<int>(character - '0'));
  }
  for (const CharacterKey &entry : CHARACTER_KEYS) {
    if (static_cast<char32_t>(entry.character) == character) {
      modifiers |= entry.shifted ? MODIFIER_SHIFT : 0;
      return entry.key;
    }
  }
  return KeyCode::UNKNOWN;
}

/// The key of a control byte, with Control added where the byte is a
/// Control chord (Control-A is 1, and so on).
KeyCode keyOfControlByte(unsigned char byte, unsigned int &modifiers) {
  switch (byte) {
  case '\r':
    return KeyCode::ENTER;
  case '\t':
    return KeyCode::TAB;
  case '\b':
  case DELETE:
    return KeyCode::BACKSPACE;
  case 0:
    modifiers |= MODIFIER_CONTROL;
    return KeyCode::SPACE;
  case 0x1c:
    modifiers |= MODIFIER_CONTROL;
    return KeyCode::BACKSLASH;
  case 0x1d:
    modifiers |= MODIFIER_CONTROL;
    return KeyCode::RIGHT_BRACKET;
  case 0x1e:
    modifiers |= MODIFIER_CONTROL;
    return KeyCode::NUM_6;
  case 0x1f:
    modifiers |= MODIFIER_CONTROL;
    return KeyCode::HYPHEN;
  default:
    modifiers |= MODIFIER_CONTROL;
    return offsetKey(KeyCode::A, byte - 1);
  }
}

/// Keys of `CSI 1 ; modifiers X` and `SS3 X` by their final byte X.
KeyCode keyOfFinalByte(char final_byte) {
  switch (final_byte) {
  case 'A':
    return KeyCode::UP;
  case 'B':
    return KeyCode::DOWN;
  case 'C':
    return KeyCode::RIGHT;
  case 'D':
    return KeyCode::LEFT;
  case 'H':
    return KeyCode::HOME;
  case 'F':
    return KeyCode::END;
  case 'P':
    return KeyCode::F1;
  case 'Q':
    return KeyCode::F2;
  case 'R':
    return KeyCode::F3;
  case 'S':
    return KeyCode::F4;
  case 'Z':
    return KeyCode::TAB;
  default:
    return KeyCode::UNKNOWN;
  }
}

/// Keys of `CSI number ; modifiers ~`.
KeyCode keyOfTildeNumber(int number) {
  struct TildeKey {
    int number;
    KeyCode key;
  };
  static const TildeKey TILDE_KEYS[] = {
      {1, KeyCode::HOME},    {2, KeyCode::INSERT},    {3, KeyCode::DELETE}, {4, KeyCode::END},
      {5, KeyCode::PAGE_UP}, {6, KeyCode::PAGE_DOWN}, {7, KeyCode::HOME},   {8, KeyCode::END},
      {11, KeyCode::F1},     {12, KeyCode::F2},       {13, KeyCode::F3},    {14, KeyCode::F4},
      {15, KeyCode::F5},     {17, KeyCode::F6},       {18, KeyCode::F7},    {19, KeyCode::F8},
      {20, KeyCode::F9},     {21, KeyCode::F10},      {23, KeyCode::F11},   {24, KeyCode::F12},
      {25, KeyCode::F13},    {26, KeyCode::F14},      {28, KeyCode::F15},
  };
  for (const TildeKey &entry : TILDE_KEYS) {
    if (entry.number == number) {
      return entry.key;
    }
  }
  return KeyCode::UNKNOWN;
}

/// Keys of the keyboard protocol's `CSI code ; modifiers u` beyond the
/// characters: its own numbers for keys that type nothing.
KeyCode keyOfProtocolCode(int code, unsigned int &modifiers) {
  struct ProtocolKey {
    int code;
    KeyCode key;
  };
  static const ProtocolKey PROTOCOL_KEYS[] = {
      {27, KeyCode::ESCAPE},
      {13, KeyCode::ENTER},
      {9, KeyCode::TAB},
      {127, KeyCode::BACKSPACE},
      {57362, KeyCode::PAUSE},
      {57363, KeyCode::MENU},
      {57376, KeyCode::F13},
      {57377, KeyCode::F14},
      {57378, KeyCode::F15},
      {57399, KeyCode::NUMPAD_0},
      {57400, KeyCode::NUMPAD_1},
      {57401, KeyCode::NUMPAD_2},
      {57402, KeyCode::NUMPAD_3},
      {57403, KeyCode::NUMPAD_4},
      {57404, KeyCode::NUMPAD_5},
      {57405, KeyCode::NUMPAD_6},
      {57406, KeyCode::NUMPAD_7},
      {57407, KeyCode::NUMPAD_8},
      {57408, KeyCode::NUMPAD_9},
      {57410, KeyCode::DIVIDE},
      {57411, KeyCode::MULTIPLY},
      {57412, KeyCode::SUBTRACT},
      {57413, KeyCode::ADD},
      {57414, KeyCode::ENTER},
      {57417, KeyCode::LEFT},
      {57418, KeyCode::RIGHT},
      {57419, KeyCode::UP},
      {57420, KeyCode::DOWN},
      {57421, KeyCode::PAGE_UP},
      {57422, KeyCode::PAGE_DOWN},
      {57423, KeyCode::HOME},
      {57424, KeyCode::END},
      {57425, KeyCode::INSERT},
      {57426, KeyCode::DELETE},
      {57441, KeyCode::LEFT_SHIFT},
      {57442, KeyCode::LEFT_CONTROL},
      {57443, KeyCode::LEFT_ALT},
      {57444, KeyCode::LEFT_SYSTEM},
      {57447, KeyCode::RIGHT_SHIFT},
      {57448, KeyCode::RIGHT_CONTROL},
      {57449, KeyCode::RIGHT_ALT},
      {57450, KeyCode::RIGHT_SYSTEM},
  };
  for (const ProtocolKey &entry : PROTOCOL_KEYS) {
    if (entry.code == code) {
      return entry.key;
    }
  }
  unsigned int ignored_shift = 0;
  const KeyCode key = keyOfCharacter(static_cast<char32_t>(code), ignored_shift);
  // An upper-case code is the letter's key with Shift.
  modifiers |= (code >= 'A' && code <= 'Z') ? MODIFIER_SHIFT : 0;
  return key;
}

/// The fields of a control sequence's parameters: `;` between fields, `:`
/// between the numbers of one field, ABSENT for one left out.
using Fields = std::vector<std::vector<int>>;

Fields fieldsOf(const std::string &parameters) {
  // Beyond this a number is nonsense; it is clamped so that it cannot overflow.
  const int LARGEST = 10000000;
  Fields fields(1, std::vector<int>(1, ABSENT));
  for (const char byte : parameters) {
    if (byte == ';') {
      fields.emplace_back(1, ABSENT);
    } else if (byte == ':') {
      fields.back().push_back(ABSENT);
    } else if (byte >= '0' && byte <= '9') {
      int &number = fields.back().back();
      number = number == ABSENT ? 0 : number;
      number = number >= LARGEST ? LARGEST : number * 10 + (byte - '0');
    }
  }
  return fields;
}

int fieldAt(const Fields &fields, std::size_t field, std::size_t part, int fallback) {
  if (field >= fields.size() || part >= fields[field].size() || fields[field][part] == ABSENT) {
    return fallback;
  }
  return fields[field][part];
}

/// The modifier bits of a key sequence's second field, sent as 1 + the bits.
unsigned int modifiersOf(const Fields &fields) {
  const int value = fieldAt(fields, 1, 0, 1);
  return value >= 1 ? static_cast<unsigned int>(value - 1) : 0;
}

TerminalInput keyInput(TerminalInput::Type type, KeyCode key, unsigned int modifiers) {
  TerminalInput input;
  input.type = type;
  input.key = key;
  input.modifiers = modifiers;
  return input;
}

TerminalInput plainInput(TerminalInput::Type type) {
  TerminalInput input;
  input.type = type;
  return input;
}

TerminalInput textInput(char32_t character) {
  TerminalInput input;
  input.type = TerminalInput::TEXT;
  input.character = character;
  return input;
}

TerminalInput unknownInput(const std::string &bytes) {
  TerminalInput input;
  input.type = TerminalInput::UNKNOWN;
  input.sequence = visibleBytes(bytes);
  return input;
}

/// What the keyboard protocol's event type number means; without one, a
/// press where the terminal reports types, and either a press or a repeat
/// elsewhere.
TerminalInput::Type keyEventType(int event_type, bool event_types_reported) {
  switch (event_type) {
  case 1:
    return TerminalInput::KEY_PRESSED;
  case 2:
    return TerminalInput::KEY_REPEATED;
  case 3:
    return TerminalInput::KEY_RELEASED;
  default:
    return event_types_reported ? TerminalInput::KEY_PRESSED : TerminalInput::KEY_TYPED;
  }
}

bool typesText(TerminalInput::Type type) {
  return type != TerminalInput::KEY_RELEASED;
}

/// A key sequence's key event, or nothing for a key the engine has no code for.
void appendKey(const Fields &fields, KeyCode key, bool event_types_reported,
               std::vector<TerminalInput> &inputs) {
  if (key == KeyCode::UNKNOWN) {
    return;
  }
  const TerminalInput::Type type =
      keyEventType(fieldAt(fields, 1, 1, ABSENT), event_types_reported);
  inputs.push_back(keyInput(type, key, modifiersOf(fields)));
}

/// `CSI code[:shifted[:base]] ; modifiers[:event] ; text u`: the text is
/// the third field's code points, or, where the terminal leaves it out, the
/// key's own character when nothing but Shift is held.
void appendProtocolKey(const Fields &fields, bool event_types_reported,
                       std::vector<TerminalInput> &inputs) {
  const int code = fieldAt(fields, 0, 0, ABSENT);
  unsigned int modifiers = modifiersOf(fields);
  const KeyCode key = keyOfProtocolCode(code, modifiers);
  const TerminalInput::Type type =
      keyEventType(fieldAt(fields, 1, 1, ABSENT), event_types_reported);
  if (key != KeyCode::UNKNOWN) {
    inputs.push_back(keyInput(type, key, modifiers));
  }
  if (!typesText(type)) {
    return;
  }
  if (fields.size() > 2) {
    for (const int character : fields[2]) {
      if (character > 0) {
        inputs.push_back(textInput(static_cast<char32_t>(character)));
      }
    }
    return;
  }
  const bool plain = (modifiers & ~MODIFIER_SHIFT) == 0;
  if (plain && code >= FIRST_PRINTABLE && code < DELETE) {
    const bool upper = (modifiers & MODIFIER_SHIFT) != 0 && code >= 'a' && code <= 'z';
    inputs.push_back(textInput(static_cast<char32_t>(upper ? code - 'a' + 'A' : code)));
  }
}

/// `CSI < button ; column ; row M` (down, or moved) or `m` (up), cells from 1.
void appendMouse(const Fields &fields, char final_byte, std::vector<TerminalInput> &inputs) {
  const int MOTION = 32;
  const int WHEEL = 64;
  const int BUTTON_BITS = 3;
  const int NO_BUTTON = 3;
  const int code = fieldAt(fields, 0, 0, 0);
  if ((code & WHEEL) != 0) {
    return;
  }
  TerminalInput input;
  input.column = fieldAt(fields, 1, 0, 1) - 1;
  input.row = fieldAt(fields, 2, 0, 1) - 1;
  // The report's modifier bits: Shift 4, Meta 8, Control 16.
  input.modifiers = ((code & 4) != 0 ? MODIFIER_SHIFT : 0) | ((code & 8) != 0 ? MODIFIER_ALT : 0) |
                    ((code & 16) != 0 ? MODIFIER_CONTROL : 0);
  const int button = code & BUTTON_BITS;
  static const PointerButton BUTTONS[] = {PointerButton::LEFT, PointerButton::MIDDLE,
                                          PointerButton::RIGHT};
  if ((code & MOTION) != 0 || button == NO_BUTTON) {
    input.type = TerminalInput::POINTER_MOVED;
  } else {
    input.type = final_byte == 'M' ? TerminalInput::BUTTON_PRESSED : TerminalInput::BUTTON_RELEASED;
    input.button = BUTTONS[button];
  }
  inputs.push_back(input);
}

/// The answers to the back-end's queries: `CSI ? flags u` (the keyboard
/// protocol), `CSI ? 2026 ; state $ y` (synchronized output, 1 or 2 when
/// the terminal has it) and `CSI ? ... c` (device attributes).
bool appendAnswer(const Fields &fields, const std::string &intermediates, char final_byte,
                  std::vector<TerminalInput> &inputs) {
  const int SYNCHRONIZED_OUTPUT_MODE = 2026;
  if (final_byte == 'u' && intermediates.empty()) {
    inputs.push_back(plainInput(TerminalInput::KEYBOARD_ENHANCED));
    return true;
  }
  if (final_byte == 'c' && intermediates.empty()) {
    inputs.push_back(plainInput(TerminalInput::ATTRIBUTES));
    return true;
  }
  if (final_byte == 'y' && intermediates == "$") {
    const int state = fieldAt(fields, 1, 0, 0);
    if (fieldAt(fields, 0, 0, 0) == SYNCHRONIZED_OUTPUT_MODE && (state == 1 || state == 2)) {
      inputs.push_back(plainInput(TerminalInput::SYNCHRONIZED_OUTPUT));
    }
    return true;
  }
  return false;
}

/// Whether the sequence told something; the caller reports it otherwise.
bool appendControlSequence(char prefix, const std::string &parameters,
                           const std::string &intermediates, char final_byte,
                           bool event_types_reported, std::vector<TerminalInput> &inputs) {
  const Fields fields = fieldsOf(parameters);
  if (prefix == '?') {
    return appendAnswer(fields, intermediates, final_byte, inputs);
  }
  if (!intermediates.empty()) {
    return false;
  }
  if (prefix == '<' && (final_byte == 'M' || final_byte == 'm')) {
    appendMouse(fields, final_byte, inputs);
    return true;
  }
  if (prefix != 0) {
    return false;
  }
  if (parameters.empty() && (final_byte == 'I' || final_byte == 'O')) {
    inputs.push_back(
        plainInput(final_byte == 'I' ? TerminalInput::FOCUS_GAINED : TerminalInput::FOCUS_LOST));
    return true;
  }
  if (final_byte == 'u') {
    appendProtocolKey(fields, event_types_reported, inputs);
    return true;
  }
  if (final_byte == 'Z') {
    inputs.push_back(keyInput(keyEventType(ABSENT, event_types_reported), KeyCode::TAB,
                              MODIFIER_SHIFT | modifiersOf(fields)));
    return true;
  }
  const KeyCode key = final_byte == '~' ? keyOfTildeNumber(fieldAt(fields, 0, 0, ABSENT))
                                        : keyOfFinalByte(final_byte);
  if (key == KeyCode::UNKNOWN) {
    return false;
  }
  appendKey(fields, key, event_types_reported, inputs);
  return true;
}

/// Adds Alt to the keys of what followed an Escape, which types no text.
void addAlt(std::vector<TerminalInput> &inputs, std::size_t first) {
  std::vector<TerminalInput> chords;
  for (std::size_t index = first; index < inputs.size(); index++) {
    if (inputs[index].type != TerminalInput::TEXT) {
      chords.push_back(inputs[index]);
      chords.back().modifiers |= MODIFIER_ALT;
    }
  }
  inputs.resize(first);
  inputs.insert(inputs.end(), chords.begin(), chords.end());
}

} // namespace

void KeyParser::setEventTypesReported(bool reported) {
  event_types_reported = reported;
}

void KeyParser::feed(const char *bytes, std::size_t count, std::vector<TerminalInput> &inputs) {
  pending.append(bytes, count);
  std::size_t start = 0;
  while (start < pending.size()) {
    const std::size_t used = readOne(start, inputs);
    if (used == 0) {
      break;
    }
    start += used;
  }
  pending.erase(0, start);
}

void KeyParser::finishPending(std::vector<TerminalInput> &inputs) {
  if (pending == std::string(1, ESCAPE)) {
    inputs.push_back(keyInput(keyEventType(ABSENT, event_types_reported), KeyCode::ESCAPE, 0));
  } else if (!pending.empty()) {
    inputs.push_back(unknownInput(pending));
  }
  pending.clear();
}

bool KeyParser::isPending() const {
  return !pending.empty();
}

std::size_t KeyParser::readOne(std::size_t start, std::vector<TerminalInput> &inputs) const {
  const auto byte = static_cast<unsigned char>(pending[start]);
  if (byte == static_cast<unsigned char>(ESCAPE)) {
    return readEscape(start, inputs);
  }
  if (byte < static_cast<unsigned char>(FIRST_PRINTABLE) || byte == DELETE) {
    unsigned int modifiers = 0;
    const KeyCode key = keyOfControlByte(byte, modifiers);
    inputs.push_back(keyInput(TerminalInput::KEY_TYPED, key, modifiers));
    return 1;
  }
  return readCharacter(start, inputs);
}

std::size_t KeyParser::readEscape(std::size_t start, std::vector<TerminalInput> &inputs) const {
  if (start + 1 >= pending.size()) {
    return 0;
  }
  const char next = pending[start + 1];
  if (next == '[') {
    return readControlSequence(start, inputs);
  }
  if (next == 'O') {
    return readSingleShift(start, inputs);
  }
  if (next == ESCAPE) {
    inputs.push_back(keyInput(keyEventType(ABSENT, event_types_reported), KeyCode::ESCAPE, 0));
    return 1;
  }
  // Escape before a key is that key with Alt, as terminals send Alt chords.
  const std::size_t first = inputs.size();
  const std::size_t used = readOne(start + 1, inputs);
  if (used == 0) {
    return 0;
  }
  addAlt(inputs, first);
  return 1 + used;
}

std::size_t KeyParser::readControlSequence(std::size_t start,
                                           std::vector<TerminalInput> &inputs) const {
  std::size_t at = start + 2;
  char prefix = 0;
  if (at < pending.size() && std::string("<=>?").find(pending[at]) != std::string::npos) {
    prefix = pending[at++];
  }
  const std::size_t limit = std::min(pending.size(), start + MAX_SEQUENCE_BYTES);
  const std::size_t parameters_start = at;
  while (at < limit && isParameterByte(static_cast<unsigned char>(pending[at]))) {
    at++;
  }
  const std::size_t intermediates_start = at;
  while (at < limit && isIntermediateByte(static_cast<unsigned char>(pending[at]))) {
    at++;
  }
  if (at == start + MAX_SEQUENCE_BYTES) {
    // No terminal sends this: its first bytes are dropped, however the
    // reads cut it, and the rest is read as what it is.
    inputs.push_back(unknownInput(pending.substr(start, at - start)));
    return at - start;
  }
  if (at >= pending.size()) {
    return 0;
  }
  const char final_byte = pending[at];
  if (!isFinalByte(static_cast<unsigned char>(final_byte))) {
    // Cut short by a byte that belongs to no sequence: that byte starts
    // whatever comes next.
    inputs.push_back(unknownInput(pending.substr(start, at - start)));
    return at - start;
  }
  const std::string parameters =
      pending.substr(parameters_start, intermediates_start - parameters_start);
  const std::string intermediates = pending.substr(intermediates_start, at - intermediates_start);
  if (final_byte == '[' && prefix == 0 && parameters.empty() && intermediates.empty()) {
    // The Linux console's F1 to F5: `CSI [ A` to `CSI [ E`.
    if (at + 1 >= pending.size()) {
      return 0;
    }
    const char key = pending[at + 1];
    if (key >= 'A' && key <= 'E') {
      inputs.push_back(keyInput(keyEventType(ABSENT, event_types_reported),
                                offsetKey(KeyCode::F1, key - 'A'), 0));
    } else {
      inputs.push_back(unknownInput(pending.substr(start, at + 2 - start)));
    }
    return at + 2 - start;
  }
  if (!appendControlSequence(prefix, parameters, intermediates, final_byte, event_types_reported,
                             inputs)) {
    inputs.push_back(unknownInput(pending.substr(start, at + 1 - start)));
  }
  return at + 1 - start;
}

std::size_t KeyParser::readSingleShift(std::size_t start,
                                       std::vector<TerminalInput> &inputs) const {
  if (start + 2 >= pending.size()) {
    return 0;
  }
  const KeyCode key = keyOfFinalByte(pending[start + 2]);
  if (key == KeyCode::UNKNOWN || key == KeyCode::TAB) {
    inputs.push_back(unknownInput(pending.substr(start, 3)));
  } else {
    inputs.push_back(keyInput(keyEventType(ABSENT, event_types_reported), key, 0));
  }
  return 3;
}

std::size_t KeyParser::readCharacter(std::size_t start, std::vector<TerminalInput> &inputs) const {
  const auto lead = static_cast<unsigned char>(pending[start]);
  const std::size_t expected = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  char32_t character = 0;
  std::size_t length = 1;
  if (!readUtf8Character(pending, start, character, length)) {
    // Cut at the end of the read, with nothing wrong so far: wait for the rest.
    bool continuing = lead >= 0xC2 && lead <= 0xF4 && start + expected > pending.size();
    for (std::size_t at = start + 1; continuing && at < pending.size(); at++) {
      continuing = (static_cast<unsigned char>(pending[at]) & 0xC0) == 0x80;
    }
    if (continuing) {
      return 0;
    }
    inputs.push_back(unknownInput(pending.substr(start, 1)));
    return 1;
  }
  if (character < 0x80) {
    unsigned int modifiers = 0;
    const KeyCode key = keyOfCharacter(character, modifiers);
    inputs.push_back(keyInput(TerminalInput::KEY_TYPED, key, modifiers));
  }
  inputs.push_back(textInput(character));
  return length;
}

std::string visibleBytes(const std::string &bytes) {
  std::string visible;
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (byte == ESCAPE) {
      visible += "\\e";
    } else if (value < 0x20 || value >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof(hex), "\\x%02x", value);
      visible += hex;
    } else {
      visible += byte;
    }
  }
  return visible;
}

} // namespace vn
