/*
 * Holds one finding about a sprite file and words it as a message. Each static maker fills only
 * the fields its kind needs, so the same field means different things from kind to kind: `number`
 * may be a count, a frame, a byte or a column. `describe` reads the fields back by kind, so a
 * maker and its case there must change together. Byte and column positions come in counted from 0
 * and are stored counted from 1, ready to show. The line number is kept apart and is not in the
 * message.
 */
#include "vantrel/resources/SpriteFileProblem.h"

#include <cstdio>
#include <utility>

#include "vantrel/core/Utf8.h"
#include "vantrel/graphics/Color.h"
#include "vantrel/resources/SpriteFile.h"

namespace vn {

namespace {

// Longer lines are cut in messages: a whole binary file is no help on a terminal.
const std::string::size_type SHOWN_TEXT_LIMIT = 100;
const char32_t FIRST_PRINTABLE = 0x20;
const char32_t DELETE = 0x7f;

/// `text` in single quotes: characters as they are, but control characters
/// and bytes of invalid UTF-8 written as \xHH.
std::string quoted(const std::string &text) {
  std::string shown = "'";
  std::string::size_type offset = 0;
  std::string::size_type characters = 0;
  // Counts characters and not bytes, so the cut does not fall inside a readable character. A text
  // of 250 letters shows the first 100, then "... (250 characters)"; one of exactly 100 leaves
  // `offset` at the end and gets no such note.
  for (; offset < text.size() && characters < SHOWN_TEXT_LIMIT; characters++) {
    char32_t character = 0;
    std::size_t length = 0;
    const bool readable = readUtf8Character(text, offset, character, length);
    if (readable && character >= FIRST_PRINTABLE && character != DELETE) {
      shown += text.substr(offset, length);
    } else {
      // Room for 5 bytes: the backslash, the x, two hex digits and the closing null. The cast
      // below keeps the value within 0 to 255, since a negative `char` would print as more than
      // two digits; a tab shows as \x09.
      char escape[sizeof "\\xff"];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[offset]));
      shown += escape;
    }
    // Moves on by the length readUtf8Character gave, also for a byte it could not read, so that
    // length must not be 0 there.
    offset += length;
  }
  shown += "'";
  if (offset < text.size()) {
    shown += "... (" + std::to_string(characterCount(text)) + " characters)";
  }
  return shown;
}

const std::string PALETTE_ENTRY_FORM = "a palette entry 'KEY COLOR [BACKGROUND]'";

/// How a header line is written, for messages: "frames N", "color NAME".
std::string headerForm(const std::string &keyword) {
  // The palette keyword comes here only for a missing entry line, as the palette line itself is
  // optional and not reported missing; so the form of an entry is given.
  if (keyword == SPRITE_PALETTE_KEYWORD) {
    return PALETTE_ENTRY_FORM;
  }
  return "'" + keyword + (keyword == SPRITE_COLOR_KEYWORD ? " NAME'" : " N'");
}

std::string validColorNames() {
  std::string names;
  // Needs the colours to be numbered without gaps from BLACK to WHITE. WHITE is followed by " and
  // ", which leads to the "default" added after the loop.
  for (int value = BLACK; value <= WHITE; value++) {
    names += colorName(static_cast<Color>(value)) + (value < WHITE ? ", " : " and ");
  }
  return names + SPRITE_DEFAULT_COLOR_NAME + ", or #rrggbb";
}

} // namespace

// The makers below start from this, with numbers 0 and strings empty, so a field that a kind does
// not use has a known value.
SpriteFileProblem::SpriteFileProblem(Kind kind, int line)
    : kind(kind), line(line), number(0), limit(0) {}

// `line` is the number the missing line would have had, one past the last line read.
SpriteFileProblem SpriteFileProblem::headerMissing(int line, std::string keyword) {
  SpriteFileProblem problem(HEADER_MISSING, line);
  problem.keyword = std::move(keyword);
  return problem;
}

SpriteFileProblem SpriteFileProblem::headerKeyword(int line, std::string keyword,
                                                   std::string text) {
  SpriteFileProblem problem(HEADER_KEYWORD, line);
  problem.keyword = std::move(keyword);
  problem.text = std::move(text);
  return problem;
}

// `number` is the value as converted, so the message shows what the reader got and not the text of
// the line.
SpriteFileProblem SpriteFileProblem::countBelowOne(int line, std::string keyword, int number) {
  SpriteFileProblem problem(COUNT_BELOW_ONE, line);
  problem.keyword = std::move(keyword);
  problem.number = number;
  return problem;
}

SpriteFileProblem SpriteFileProblem::colorEmpty(int line) {
  SpriteFileProblem problem(COLOR_EMPTY, line);
  problem.keyword = SPRITE_COLOR_KEYWORD;
  return problem;
}

SpriteFileProblem SpriteFileProblem::colorUnknown(int line, std::string name) {
  SpriteFileProblem problem(COLOR_UNKNOWN, line);
  problem.keyword = SPRITE_COLOR_KEYWORD;
  problem.text = std::move(name);
  return problem;
}

// `number` is the width found and `limit` the width wanted: 7 characters where the header says 10
// give "width 7 of 10".
SpriteFileProblem SpriteFileProblem::frameLineWidth(int line, std::string text,
                                                    std::size_t characters, int width) {
  SpriteFileProblem problem(FRAME_LINE_WIDTH, line);
  problem.number = static_cast<int>(characters);
  problem.text = std::move(text);
  problem.limit = width;
  return problem;
}

SpriteFileProblem SpriteFileProblem::frameCutOff(int line, int frame, int frames) {
  SpriteFileProblem problem(FRAME_CUT_OFF, line);
  problem.number = frame;
  problem.limit = frames;
  return problem;
}

SpriteFileProblem SpriteFileProblem::frameNotEnded(int line, int frame, std::string text) {
  SpriteFileProblem problem(FRAME_NOT_ENDED, line);
  problem.keyword = SPRITE_END_OF_FRAME;
  problem.number = frame;
  problem.text = std::move(text);
  return problem;
}

SpriteFileProblem SpriteFileProblem::eofMissing(int line) {
  SpriteFileProblem problem(EOF_MISSING, line);
  problem.keyword = SPRITE_END_OF_FILE;
  return problem;
}

// `frames` is the header's count, and by then that many frames have been read, so the message can
// suspect further ones.
SpriteFileProblem SpriteFileProblem::eofExpected(int line, int frames, std::string text) {
  SpriteFileProblem problem(EOF_EXPECTED, line);
  problem.keyword = SPRITE_END_OF_FILE;
  problem.number = frames;
  problem.text = std::move(text);
  return problem;
}

SpriteFileProblem SpriteFileProblem::invalidUtf8(int line, std::string text,
                                                 std::size_t bad_offset) {
  SpriteFileProblem problem(INVALID_UTF8, line);
  problem.text = std::move(text);
  // Offset 4 is the fifth byte and is stored as 5; it counts bytes, not characters, as the text
  // does not decode.
  problem.number = static_cast<int>(bad_offset) + 1;
  return problem;
}

SpriteFileProblem SpriteFileProblem::wideCharacter(int line, std::string text, std::size_t column,
                                                   char32_t character) {
  SpriteFileProblem problem(WIDE_CHARACTER, line);
  // Keeps the character as UTF-8 text, since the record has no field for a code point; `describe`
  // decodes it again for its name.
  problem.keyword = encodeUtf8(character);
  problem.text = std::move(text);
  problem.number = static_cast<int>(column) + 1;
  return problem;
}

SpriteFileProblem SpriteFileProblem::paletteTooLarge(int line, int entries) {
  SpriteFileProblem problem(PALETTE_TOO_LARGE, line);
  problem.keyword = SPRITE_PALETTE_KEYWORD;
  problem.number = entries;
  problem.limit = MAX_PALETTE_COLORS;
  return problem;
}

SpriteFileProblem SpriteFileProblem::paletteEntry(int line, std::string text) {
  SpriteFileProblem problem(PALETTE_ENTRY, line);
  problem.keyword = SPRITE_PALETTE_KEYWORD;
  problem.text = std::move(text);
  return problem;
}

SpriteFileProblem SpriteFileProblem::paletteKeyTwice(int line, std::string key) {
  SpriteFileProblem problem(PALETTE_KEY_TWICE, line);
  problem.keyword = std::move(key);
  return problem;
}

SpriteFileProblem SpriteFileProblem::colorsWithoutPalette(int line) {
  SpriteFileProblem problem(COLORS_WITHOUT_PALETTE, line);
  problem.keyword = SPRITE_CELL_COLORS;
  return problem;
}

SpriteFileProblem SpriteFileProblem::colorKeyUnknown(int line, std::string text, std::size_t column,
                                                     char32_t key) {
  SpriteFileProblem problem(COLOR_KEY_UNKNOWN, line);
  problem.keyword = encodeUtf8(key);
  problem.text = std::move(text);
  problem.number = static_cast<int>(column) + 1;
  return problem;
}

SpriteFileProblem::Kind SpriteFileProblem::getKind() const {
  return kind;
}

int SpriteFileProblem::getLine() const {
  return line;
}

std::string SpriteFileProblem::getKeyword() const {
  return keyword;
}

std::string SpriteFileProblem::getText() const {
  return text;
}

int SpriteFileProblem::getNumber() const {
  return number;
}

int SpriteFileProblem::getLimit() const {
  return limit;
}

bool SpriteFileProblem::isError() const {
  // An unknown colour still leaves a sprite that can be drawn. Any kind added later counts as an
  // error unless it is named here.
  return kind != COLOR_UNKNOWN;
}

std::string SpriteFileProblem::describe() const {
  // There is no default case: a kind without a case of its own ends at the empty string below.
  switch (kind) {
  case HEADER_MISSING:
    return "unexpected end of file, expected " + headerForm(keyword);
  case HEADER_KEYWORD:
    return "expected " + headerForm(keyword) + ", have " + quoted(text);
  case COUNT_BELOW_ONE:
    return keyword + " is " + std::to_string(number) + ", must be at least 1";
  case COLOR_EMPTY:
    return "expected " + headerForm(keyword) + ", the color name is missing";
  case COLOR_UNKNOWN:
    return "unrecognized color " + quoted(text) + ", drawn in " + colorName(DEFAULT_COLOR) +
           "; valid colors are " + validColorNames();
  case FRAME_LINE_WIDTH:
    return "width " + std::to_string(number) + " of " + std::to_string(limit) + ": " + quoted(text);
  case FRAME_CUT_OFF:
    return "unexpected end of file inside frame " + std::to_string(number) + " of " +
           std::to_string(limit);
  case FRAME_NOT_ENDED:
    return "expected '" + keyword + "' after frame " + std::to_string(number) + ", have " +
           quoted(text) + " (more lines than the height?)";
  case EOF_MISSING:
    return "end of file reached or missing newline, expected '" + keyword + "'";
  case EOF_EXPECTED:
    return "expected '" + keyword + "' after " + std::to_string(number) + " frames, have " +
           quoted(text) + " (more frames than the header says?)";
  case INVALID_UTF8:
    return "invalid UTF-8 at byte " + std::to_string(number) + ": " + quoted(text);
  case WIDE_CHARACTER:
    // Index 0 exists because the maker put exactly one character into `keyword`.
    return "character '" + keyword + "' (" + codePointName(codePointsOf(keyword)[0]) +
           ") at column " + std::to_string(number) + " takes two cells: " + quoted(text);
  case PALETTE_TOO_LARGE:
    return "palette of " + std::to_string(number) + " colors, at most " + std::to_string(limit);
  case PALETTE_ENTRY:
    return "expected " + PALETTE_ENTRY_FORM + ", have " + quoted(text);
  case PALETTE_KEY_TWICE:
    // `quoted` makes a key visible even when it is a control character: a tab appears as \x09.
    return "palette key " + quoted(keyword) + " given twice";
  case COLORS_WITHOUT_PALETTE:
    return "'" + keyword + "' in a file without a palette";
  case COLOR_KEY_UNKNOWN:
    return "key " + quoted(keyword) + " at column " + std::to_string(number) +
           " is not in the palette: " + quoted(text);
  }
  return "";
}

} // namespace vn
