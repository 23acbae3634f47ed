/*
 * Converts between UTF-8 bytes and code points, and tells a code point's display width and
 * printable name. readUtf8Character does the checking for both decoders, which advance by the
 * length it reports. On malformed input decodeUtf8 stops and gives the offset, while codePointsOf
 * puts in a replacement character and goes on. Reading and encoding share the LEAD_BYTES table.
 */
#include "vantrel/core/Utf8.h"

#include <cstdio>
#include <iterator>

namespace vn {

namespace {

const char32_t LAST_CODE_POINT = 0x10FFFF;
const char32_t FIRST_SURROGATE = 0xD800;
const char32_t LAST_SURROGATE = 0xDFFF;
// The top two bits of a byte; in a continuation byte they are 10, and the other six carry payload.
const unsigned char CONTINUATION_MASK = 0xC0;
const unsigned char CONTINUATION_BITS = 0x80;
const int BITS_PER_CONTINUATION = 6;
const unsigned char PAYLOAD_MASK = 0x3F;

/// How a sequence is announced by its lead byte.
struct LeadByte {
  // Selects the marker bits, which must equal `bits`; the inverted mask leaves the payload.
  unsigned char mask;
  unsigned char bits;
  std::size_t length;
  char32_t smallest; ///< below it the form is overlong
};

// Ordered by length, since encodeUtf8 finds the form of n bytes at index n - 1.
const LeadByte LEAD_BYTES[] = {
    {0x80, 0x00, 1, 0x0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

} // namespace

// The offset must lie inside the text. Callers may use code_point and length only after true, as a
// failed read can leave either partly set.
bool readUtf8Character(const std::string &text, std::size_t offset, char32_t &code_point,
                       std::size_t &length) {
  length = 1;
  const auto lead = static_cast<unsigned char>(text[offset]);
  for (const LeadByte &form : LEAD_BYTES) {
    if ((lead & form.mask) != form.bits) {
      continue;
    }
    // The sequence is cut off by the end of the text; without this test the loop below would read
    // past it.
    if (text.size() - offset < form.length) {
      return false;
    }
    code_point = lead & static_cast<unsigned char>(~form.mask);
    for (std::size_t i = 1; i < form.length; i++) {
      const auto next = static_cast<unsigned char>(text[offset + i]);
      if ((next & CONTINUATION_MASK) != CONTINUATION_BITS) {
        return false;
      }
      // For E2 82 AC the lead leaves 2, the next byte makes it 0x82 and the last 0x20AC.
      code_point = (code_point << BITS_PER_CONTINUATION) | (next & PAYLOAD_MASK);
    }
    length = form.length;
    // Refuses well-formed bytes with a forbidden value: C0 80 is an overlong 0, and ED A0 80 is
    // the surrogate 0xD800.
    return code_point >= form.smallest && code_point <= LAST_CODE_POINT &&
           (code_point < FIRST_SURROGATE || code_point > LAST_SURROGATE);
  }
  // Reached by a lead byte that fits no form: a stray continuation byte, or 0xF8 and above.
  return false;
}

namespace {

/// Ranges of wide and fullwidth characters, in order.
struct Range {
  char32_t first;
  char32_t last;
};

// Must stay ascending and without overlaps, because isWideCharacter stops at the first range that
// begins above its character.
const Range WIDE_RANGES[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
    {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F64F},
    {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

} // namespace

bool decodeUtf8(const std::string &text, std::u32string &code_points, std::size_t &bad_offset) {
  code_points.clear();
  std::size_t offset = 0;
  while (offset < text.size()) {
    char32_t code_point = 0;
    std::size_t length = 0;
    if (!readUtf8Character(text, offset, code_point, length)) {
      // Set only on failure; code_points then holds the characters before this offset.
      bad_offset = offset;
      return false;
    }
    code_points += code_point;
    offset += length;
  }
  return true;
}

std::u32string codePointsOf(const std::string &text) {
  std::u32string code_points;
  std::size_t offset = 0;
  while (offset < text.size()) {
    char32_t code_point = 0;
    std::size_t length = 0;
    if (readUtf8Character(text, offset, code_point, length)) {
      code_points += code_point;
      offset += length;
    } else {
      code_points += REPLACEMENT_CHARACTER;
      // Moves on by a single byte, so a truncated E2 82 at the end gives two replacement
      // characters, and a good character after a bad byte is still found.
      offset++;
    }
  }
  return code_points;
}

std::size_t characterCount(const std::string &text) {
  // Counts code points, not screen columns; each undecodable byte counts as one.
  return codePointsOf(text).size();
}

std::string encodeUtf8(char32_t code_point) {
  if (code_point > LAST_CODE_POINT) {
    code_point = REPLACEMENT_CHARACTER;
  }
  std::string bytes;
  if (code_point < LEAD_BYTES[1].smallest) {
    bytes += static_cast<char>(code_point);
    return bytes;
  }
  std::size_t length = 2;
  // Index `length` is the form one byte longer, so the loop grows while that form's minimum is
  // reached: 0x20AC passes 0x800, stays below 0x10000 and takes 3 bytes.
  while (length < std::size(LEAD_BYTES) && code_point >= LEAD_BYTES[length].smallest) {
    length++;
  }
  bytes.resize(length);
  // Filled from the end, six low bits at a time: 0x20AC gives AC, then 82, and the 2 left over
  // joins the lead marker as E2.
  for (std::size_t i = length - 1; i > 0; i--) {
    bytes[i] = static_cast<char>(CONTINUATION_BITS | (code_point & PAYLOAD_MASK));
    code_point >>= BITS_PER_CONTINUATION;
  }
  bytes[0] = static_cast<char>(LEAD_BYTES[length - 1].bits | code_point);
  return bytes;
}

std::string encodeUtf8(const std::u32string &code_points) {
  std::string bytes;
  for (char32_t code_point : code_points) {
    bytes += encodeUtf8(code_point);
  }
  return bytes;
}

bool isWideCharacter(char32_t code_point) {
  for (const Range &range : WIDE_RANGES) {
    // The character lies in a gap before this range: 0x231C is past 0x231B but below 0x2329.
    if (code_point < range.first) {
      return false;
    }
    if (code_point <= range.last) {
      return true;
    }
  }
  return false;
}

std::string codePointName(char32_t code_point) {
  // The literal's size includes the terminator, so six hexadecimal digits fit. Shorter values are
  // padded to four, as in "U+0041".
  char name[sizeof "U+10FFFF"];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned int>(code_point));
  return name;
}

} // namespace vn
