#include "vantrel/resources/SpriteFileProblem.h"

#include <cstdio>
#include <utility>

#include "vantrel/graphics/Color.h"
#include "vantrel/resources/SpriteFile.h"

namespace vn {

namespace {

// Longer lines are cut in messages: a whole binary file is no help on a terminal.
const std::string::size_type SHOWN_TEXT_LIMIT = 100;
const unsigned char FIRST_PRINTABLE = 0x20;
const unsigned char LAST_PRINTABLE = 0x7e;
const unsigned char FIRST_NON_ASCII = 0x80;

/// `text` in single quotes, bytes a terminal cannot show written as \xHH.
std::string quoted(const std::string &text) {
  std::string shown = "'";
  for (std::string::size_type i = 0; i < text.size() && i < SHOWN_TEXT_LIMIT; i++) {
    unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte >= FIRST_PRINTABLE && byte <= LAST_PRINTABLE) {
      shown += static_cast<char>(byte);
    } else {
      char escape[sizeof "\\xff"];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      shown += escape;
    }
  }
  shown += "'";
  if (text.size() > SHOWN_TEXT_LIMIT) {
    shown += "... (" + std::to_string(text.size()) + " characters)";
  }
  return shown;
}

bool holdsNonAscii(const std::string &text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= FIRST_NON_ASCII) {
      return true;
    }
  }
  return false;
}

/// How a header line is written, for messages: "frames N", "color NAME".
std::string headerForm(const std::string &keyword) {
  return "'" + keyword + (keyword == SPRITE_COLOR_KEYWORD ? " NAME'" : " N'");
}

std::string validColorNames() {
  std::string names;
  for (int value = BLACK; value <= WHITE; value++) {
    names += colorName(static_cast<Color>(value)) + (value < WHITE ? ", " : " and ");
  }
  return names + SPRITE_DEFAULT_COLOR_NAME;
}

} // namespace

SpriteFileProblem::SpriteFileProblem(Kind kind, int line)
    : kind(kind), line(line), number(0), limit(0) {}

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

SpriteFileProblem SpriteFileProblem::frameLineWidth(int line, std::string text, int width) {
  SpriteFileProblem problem(FRAME_LINE_WIDTH, line);
  problem.number = static_cast<int>(text.size());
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

SpriteFileProblem SpriteFileProblem::eofExpected(int line, int frames, std::string text) {
  SpriteFileProblem problem(EOF_EXPECTED, line);
  problem.keyword = SPRITE_END_OF_FILE;
  problem.number = frames;
  problem.text = std::move(text);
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
  return kind != COLOR_UNKNOWN;
}

std::string SpriteFileProblem::describe() const {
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
    return "width " + std::to_string(number) + " of " + std::to_string(limit) + ": " +
           quoted(text) +
           (holdsNonAscii(text) ? " (a non-ASCII character takes one cell per byte)" : "");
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
  }
  return "";
}

} // namespace vn
