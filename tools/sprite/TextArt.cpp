/*
 * Turns lines of text into rows of cells, groups the rows into frames at marker lines, and pads
 * the frames to one size. Reading goes line by line through readLine and cellsOf, and the
 * terminal's colours carry over from each line to the next, so lines must be read in order. Things
 * that cannot be drawn are noted with their place while reading goes on. Sizes and frames are
 * meant to be asked for after read, which closes the last frame.
 */
#include "TextArt.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <utility>

#include "vantrel/core/Utf8.h"

namespace sprite_tool {

namespace {

const char TAB = '\t';
const char SPACE = ' ';
const char CARRIAGE_RETURN = '\r';
const char32_t FIRST_PRINTABLE = 0x20;
const char32_t DELETE = 0x7f;
const char32_t LAST_CONTROL = 0x9f; ///< the C1 controls end here

bool isControl(char32_t code_point) {
  return code_point < FIRST_PRINTABLE || (code_point >= DELETE && code_point <= LAST_CONTROL);
}

/// "0x07": how messages name a byte or a control character.
std::string hexNumber(unsigned long value) {
  // Room for eight hex digits and the terminating null; snprintf cuts off rather than write past
  // it.
  char text[sizeof "0xffffffff"];
  std::snprintf(text, sizeof text, "0x%02lx", value);
  return text;
}

/// Why `code_point` cannot take a cell of a sprite, or nothing when it can.
std::optional<std::string> undrawableReason(char32_t code_point) {
  if (isControl(code_point)) {
    return "control character " + hexNumber(code_point) + " cannot be drawn";
  }
  if (vn::isWideCharacter(code_point)) {
    return "'" + vn::encodeUtf8(code_point) + "' (" + vn::codePointName(code_point) +
           ") takes two cells; a sprite's cell holds one";
  }
  return std::nullopt;
}

} // namespace

// `tab_width` has to be at least 1, since cellsOf divides by it.
TextArt::TextArt(std::optional<std::string> marker, int tab_width)
    : marker(std::move(marker)), tab_width(tab_width), after_marker(false) {}

void TextArt::read(std::istream &in) {
  int line_number = 0;
  for (std::string line; std::getline(in, line);) {
    line_number++;
    // Lines ending in CR LF keep their CR after getline, and it would otherwise be reported as a
    // control character.
    if (!line.empty() && line.back() == CARRIAGE_RETURN) {
      line.pop_back();
    }
    readLine(line, line_number);
  }
  // The last frame usually has no marker after it to close it.
  endFrame();
}

void TextArt::readLine(const std::string &line, int line_number) {
  // Marker lines go through this as well, because escapes on them still change the colours of
  // later lines.
  Row row = cellsOf(line, line_number);
  // Escapes alone write nothing: a blank line of coloured text is blank.
  const bool is_marker = marker ? textOf(row) == *marker : row.empty();
  if (!is_marker) {
    frame.push_back(std::move(row));
    after_marker = false;
    return;
  }
  // With the marker "---", the lines a, ---, ---, b make three frames: a, a blank one and b. A
  // marker before any text makes none, as after_marker is still false.
  if (!frame.empty()) {
    endFrame();
  } else if (marker && after_marker) {
    // Two named markers in a row hold a blank frame; extra blank lines hold none.
    frames.push_back({Row()});
  }
  after_marker = true;
}

TextArt::Row TextArt::cellsOf(const std::string &line, int line_number) {
  Row row;
  for (std::string::size_type i = 0; i < line.size();) {
    // Counts cells from 1, not bytes, so an accented letter of two bytes moves the column on by
    // one.
    const int column = static_cast<int>(row.size()) + 1;
    if (line[i] == TAB) {
      const auto tab = static_cast<std::size_t>(tab_width);
      // The next multiple of the tab width, at least one cell on: with width 8, 3 cells go to 8
      // and 8 cells go to 16.
      const std::size_t stop = (row.size() / tab + 1) * tab;
      // The added spaces take the current colours, so a background runs on through a tab.
      row.resize(stop, Cell{SPACE, terminal.getColors()});
      i++;
    } else if (line[i] == TerminalColors::ESCAPE) {
      const TerminalColors::Escape escape = terminal.read(line, i);
      if (escape.problem) {
        undrawables.push_back({line_number, column,
                               "escape '" +
                                   TerminalColors::printable(line.substr(i, escape.length)) + "' " +
                                   *escape.problem});
      }
      i += escape.length;
    } else {
      i += readCharacter(line, i, line_number, row);
    }
  }
  return row;
}

std::string::size_type TextArt::readCharacter(const std::string &line, std::string::size_type start,
                                              int line_number, Row &row) {
  char32_t code_point = 0;
  std::size_t length = 0;
  std::optional<std::string> reason;
  // `length` is what cellsOf moves on by, for a refused byte too, so it must come back as at least
  // 1 for that loop to end.
  if (!vn::readUtf8Character(line, start, code_point, length)) {
    reason = "byte " + hexNumber(static_cast<unsigned char>(line[start])) + " is not UTF-8";
  } else {
    reason = undrawableReason(code_point);
  }
  // What cannot be drawn still takes its cell, so that later columns are told as they look.
  row.push_back(Cell{reason ? SPACE : code_point, terminal.getColors()});
  if (reason) {
    // The cell has just been added, so the row's size is its column counted from 1.
    undrawables.push_back({line_number, static_cast<int>(row.size()), *reason});
  }
  return length;
}

// The text that markers are compared with: colours are gone and tabs are already spaces.
std::string TextArt::textOf(const Row &row) {
  std::string text;
  for (const Cell &cell : row) {
    text += vn::encodeUtf8(cell.character);
  }
  return text;
}

void TextArt::endFrame() {
  if (!frame.empty()) {
    // A moved-from vector has no promised content, so it is cleared before the next frame is
    // collected. With no rows waiting, nothing is added.
    frames.push_back(std::move(frame));
    frame.clear();
  }
}

int TextArt::getFrameCount() const {
  return static_cast<int>(frames.size());
}

int TextArt::getWidth() const {
  std::size_t width = 0;
  // Measured over all frames, so that they share one width; without frames it is 0.
  for (const auto &rows : frames) {
    for (const Row &row : rows) {
      width = std::max(width, row.size());
    }
  }
  return static_cast<int>(width);
}

int TextArt::getHeight() const {
  std::vector<Row>::size_type height = 0;
  for (const auto &rows : frames) {
    height = std::max(height, rows.size());
  }
  return static_cast<int>(height);
}

const std::vector<TextArt::Undrawable> &TextArt::getUndrawables() const {
  return undrawables;
}

bool TextArt::holds(char ch) const {
  for (const auto &rows : frames) {
    for (const Row &row : rows) {
      // Spaces that came from tabs or took the place of something undrawable count as well.
      if (std::any_of(row.begin(), row.end(),
                      [ch](const Cell &cell) { return cell.character == char32_t(ch); })) {
        return true;
      }
    }
  }
  return false;
}

std::vector<vn::Frame> TextArt::makeFrames(char blank) const {
  std::vector<vn::Frame> made;
  for (const auto &rows : frames) {
    made.push_back(makeFrame(rows, blank));
  }
  return made;
}

vn::Frame TextArt::makeFrame(const std::vector<Row> &rows, char blank) const {
  const int width = getWidth();
  const int height = getHeight();
  std::string frame_str;
  std::vector<vn::CellColors> cell_colors;
  for (int y = 0; y < height; y++) {
    // Copied because it is resized below; rows missing at the bottom of a shorter frame start out
    // empty.
    Row row = y < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(y)] : Row();
    // No row is longer than the common width, so this only adds cells, and those have no colours.
    row.resize(static_cast<std::size_t>(width), Cell{SPACE, {}});
    for (const Cell &cell : row) {
      // A space shows its background only; one without is left to the drawing.
      const bool shown = cell.character != SPACE || cell.colors.background;
      // With '#' as the blank, "a b" becomes "a#b", but a space that has a background stays a
      // space.
      frame_str += shown ? vn::encodeUtf8(cell.character) : std::string(1, blank);
      // Dropping the unseen foreground of a space makes cells that look alike compare equal, which
      // keeps down the colourings that checkColors counts.
      cell_colors.push_back(cell.character == SPACE
                                ? vn::CellColors{std::nullopt, cell.colors.background}
                                : cell.colors);
    }
  }
  // Up to here there is one entry for each cell, row by row like the characters; a frame without
  // any colours passes an empty list instead.
  if (std::all_of(cell_colors.begin(), cell_colors.end(),
                  [](const vn::CellColors &colors) { return colors == vn::CellColors{}; })) {
    cell_colors.clear();
  }
  return vn::Frame(width, height, frame_str, cell_colors);
}

} // namespace sprite_tool
