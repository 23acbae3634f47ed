/*
 * Checks UTF-8 decoding, encoding and display width against hand-written tables and seeded random
 * text. Valid and malformed input are mixed, so that both ways of reading are pinned down:
 * decodeUtf8 stops at the first bad byte and reports it, while codePointsOf puts in a replacement
 * and goes on. The tests share no state.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "vantrel/core/Utf8.h"

namespace vn {
namespace {

TEST(Utf8Test, DecodesEveryLengthAndStopsAtTheFirstBadByte) {
  struct Case {
    const char *name;
    std::string text;
    bool valid;
    std::u32string read; ///< the characters before any bad byte
    // Byte index where the bad sequence starts, not where it breaks: CutOffSequence has its lead
    // byte at 2 though the text ends at 4. Compared only for invalid text.
    std::size_t bad_offset;
  };
  const Case cases[] = {
      {"Ascii", "ab", true, U"ab", 0},
      {"TwoToFourBytes", "é─\xF0\x9F\x98\x80", true, U"é─\U0001F600", 0},
      {"Empty", "", true, U"", 0},
      {"StrayContinuation", "a\x80", false, U"a", 1},
      {"CutOffSequence", "ab\xE2\x94", false, U"ab", 2},
      {"MissingContinuation", "\xE2x\x80", false, U"", 0},
      {"OverlongSlash", "\xC0\xAF", false, U"", 0},
      {"OverlongThreeBytes", "\xE0\x80\xAF", false, U"", 0},
      {"Surrogate", "x\xED\xA0\x80", false, U"x", 1},
      {"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", false, U"", 0},
      {"FiveByteLead", "\xF8\x88\x80\x80\x80", false, U"", 0},
      {"LastCodePoint", "\xF4\x8F\xBF\xBF", true, U"\U0010FFFF", 0},
  };
  for (const Case &c : cases) {
    std::u32string read;
    std::size_t bad_offset = 0;
    EXPECT_EQ(decodeUtf8(c.text, read, bad_offset), c.valid) << c.name;
    EXPECT_EQ(read, c.read) << c.name;
    if (!c.valid) {
      EXPECT_EQ(bad_offset, c.bad_offset) << c.name;
    }
  }
}

TEST(Utf8Test, EachBadByteTakesOneReplacementCell) {
  // The literal is split because a hex escape takes in every hex digit after it, so the 'b' would
  // join \x94. The cut-off E2 94 gives two replacements, one a byte.
  EXPECT_EQ(codePointsOf("a\xE2\x94" "b\xFF"), U"a\uFFFD\uFFFDb\uFFFD");
  EXPECT_EQ(characterCount("┌─┐"), 3U);
  EXPECT_EQ(characterCount("\xC0\xAF"), 2U);
}

TEST(Utf8Test, EncodingRoundTripsSeededRandomCharacters) {
  std::mt19937 random(7);
  std::uniform_int_distribution<char32_t> any(1, 0x10FFFF);
  std::u32string characters;
  while (characters.size() < 5000) {
    const char32_t code_point = any(random);
    // Surrogates are not characters and the decoder rejects them, so one of them would fail the
    // round trip.
    if (code_point < 0xD800 || code_point > 0xDFFF) {
      characters += code_point;
    }
  }
  std::u32string read;
  std::size_t bad_offset = 0;

  ASSERT_TRUE(decodeUtf8(encodeUtf8(characters), read, bad_offset)) << bad_offset;

  EXPECT_EQ(read, characters);
  // 7F is the last one-byte character and 80 the first of two bytes; 0x110000 is one past the last
  // code point.
  EXPECT_EQ(encodeUtf8(U'\x7F'), "\x7F");
  EXPECT_EQ(encodeUtf8(U'\x80'), "\xC2\x80");
  EXPECT_EQ(encodeUtf8(0x110000), encodeUtf8(REPLACEMENT_CHARACTER));
}

TEST(Utf8Test, WideCharactersAreEastAsianAndEmoji) {
  struct Case {
    char32_t code_point;
    bool wide;
  };
  const Case cases[] = {
      {U'a', false},       {U'é', false},   {U'─', false},      {U'█', false},
      {U'α', false},       {U'→', false},   {0xFFFD, false},    {U'中', true},
      {U'あ', true},       {U'한', true},   {0xFF21, true},     {0x1F600, true},
      {0x20000, true},     {0x10FFFF, false}, {0x1100, true},   {0x115F, true},
      {0x1160, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(isWideCharacter(c.code_point), c.wide) << codePointName(c.code_point);
  }
  EXPECT_EQ(codePointName(U'─'), "U+2500");
  EXPECT_EQ(codePointName(0x1F600), "U+1F600");
}

} // namespace
} // namespace vn
