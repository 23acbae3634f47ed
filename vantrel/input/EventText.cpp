#include "vantrel/input/EventText.h"

namespace vn {

namespace {

// The largest code points held by UTF-8 sequences of one, two and three bytes.
const char32_t ONE_BYTE_MAX = 0x7F;
const char32_t TWO_BYTES_MAX = 0x7FF;
const char32_t THREE_BYTES_MAX = 0xFFFF;

// The six low bits of `bits`, as a continuation byte.
char continuation(char32_t bits) {
  return static_cast<char>(0x80 | (bits & 0x3F));
}

} // namespace

EventText::EventText() : character(0) {
  setType(TEXT_EVENT);
}

void EventText::setCharacter(char32_t new_character) {
  character = new_character;
}

char32_t EventText::getCharacter() const {
  return character;
}

std::string EventText::getText() const {
  const char32_t c = character;
  if (c <= ONE_BYTE_MAX) {
    return std::string(1, static_cast<char>(c));
  }
  if (c <= TWO_BYTES_MAX) {
    return {static_cast<char>(0xC0 | (c >> 6)), continuation(c)};
  }
  if (c <= THREE_BYTES_MAX) {
    return {static_cast<char>(0xE0 | (c >> 12)), continuation(c >> 6), continuation(c)};
  }
  return {static_cast<char>(0xF0 | (c >> 18)), continuation(c >> 12), continuation(c >> 6),
          continuation(c)};
}

} // namespace vn
