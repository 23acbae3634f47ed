/*
 * Turns the text of a sprite file into frames and writes frames back as such text. Reading goes
 * forward through one LineSource: header with optional palette and colour, the frame blocks, then
 * the end line. A failing step adds one problem to `problems` and no later step runs, but the
 * frames finished before it are kept. An unknown colour name also adds a problem, yet reading goes
 * on. Writing does not use `palette`, which only reading fills: it collects the colours anew from
 * the frames.
 */
#include "vantrel/resources/SpriteFile.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>

#include "vantrel/core/KeyValue.h"
#include "vantrel/core/Utf8.h"

namespace vn {

namespace {

const char32_t SPACE = U' ';

/// The keys the writer gives palette entries, in order: printable ASCII,
/// then letters of other scripts, none of them wide or combining.
struct KeyRange {
  char32_t first;
  char32_t last;
};
const KeyRange PALETTE_KEYS[] = {
    {U'!', U'~'}, {0x0100, 0x024F}, {0x0250, 0x02AF}, {0x0400, 0x04FF}, {0x1E00, 0x1EFF},
};

// Walks the ranges, taking each range's size off `index` until it falls inside one. Index 0 gives
// '!', index 93 '~', and index 94 becomes 0 in the second range and gives U+0100. The ranges hold
// 1038 keys together, more than MAX_PALETTE_COLORS, so a palette within that limit never gets
// REPLACEMENT_CHARACTER.
char32_t paletteKey(std::size_t index) {
  for (const KeyRange &range : PALETTE_KEYS) {
    const std::size_t size = range.last - range.first + 1;
    if (index < size) {
      return range.first + static_cast<char32_t>(index);
    }
    index -= size;
  }
  return REPLACEMENT_CHARACTER;
}

bool beginsWith(const std::string &line, const std::string &keyword) {
  return line.compare(0, keyword.size(), keyword) == 0;
}

/// The value of a header line: what follows the keyword and one separator
/// character; empty when the line holds the keyword alone.
std::string headerValue(const std::string &line, const std::string &keyword) {
  return line.size() > keyword.size() ? line.substr(keyword.size() + 1) : "";
}

/// The words of `text` split at single spaces.
std::vector<std::string> wordsOf(const std::string &text) {
  // Starts with one empty word, so the result is never empty and callers may use `words[0]`; two
  // spaces in a row give an empty word between them.
  std::vector<std::string> words(1);
  for (char c : text) {
    if (c == ' ') {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return words;
}

/// Reads "FOREGROUND [BACKGROUND]" of a palette entry.
bool cellColorsFromText(const std::string &text, CellColors &colors) {
  const std::vector<std::string> words = wordsOf(text);
  if (words.size() > 2) {
    return false;
  }
  // "- #102030" sets only the background, "#102030" only the foreground; a colour left out stays
  // as it was in `colors`. On false, `colors` may already hold the foreground, so the caller must
  // not use it.
  Rgb rgb{};
  if (words[0] != SPRITE_OWN_COLOR) {
    if (!rgbFromText(words[0], rgb)) {
      return false;
    }
    colors.foreground = rgb;
  }
  if (words.size() == 2) {
    if (!rgbFromText(words[1], rgb)) {
      return false;
    }
    colors.background = rgb;
  }
  return true;
}

std::string colorText(const std::optional<Rgb> &rgb) {
  return rgb ? hexText(*rgb) : SPRITE_OWN_COLOR;
}

} // namespace

/// The lines of a sprite file, counted from 1 as they are read.
class SpriteFile::LineSource {
public:
  explicit LineSource(std::istream &in) : in(in), line_number(0), held_back(false) {}

  /// The next line without its line ending; false when the file has no
  /// further line ended by a newline: a cut-off last line is missing.
  bool next(std::string &line) {
    // Counted before the read, so that a missing line has a number too: after 3 lines, a failed
    // call leaves 4 for the problem report.
    line_number++;
    if (held_back) {
      held_back = false;
      line = held_line;
      return true;
    }
    // `getline` sets eof when it meets the end of the file before a newline, so text without a
    // closing newline is refused here although it was read.
    if (!std::getline(in, line) || in.eof()) {
      return false;
    }
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    return true;
  }

  /// Gives `line`, just read, again on the next call.
  void putBack(std::string line) {
    // There is room for one line only: a second call before `next` would replace the first. The
    // count goes back by one because `next` will count the line again.
    held_line = std::move(line);
    held_back = true;
    line_number--;
  }

  /// The line last read, or the one that was missing.
  int getLineNumber() const { return line_number; }

private:
  std::istream &in;
  int line_number;
  bool held_back;
  std::string held_line;
};

SpriteFile::SpriteFile() : frame_count(0), width(0), height(0), header_read(false) {}

// `frame_count` is declared before `frames`, so it takes the size of the parameter before the
// parameter is moved from; reordering those members would break this.
SpriteFile::SpriteFile(int width, int height, std::string color_name, std::vector<Frame> frames)
    : frame_count(static_cast<int>(frames.size())), width(width), height(height),
      color_name(std::move(color_name)), header_read(true), frames(std::move(frames)) {}

SpriteFile SpriteFile::read(std::istream &in) {
  SpriteFile file;
  LineSource source(in);
  if (!file.readHeader(source)) {
    return file;
  }
  file.header_read = true;
  // Has to come before the frames are read, while `source` still stands at the colour line whose
  // number is reported.
  if (!isColorName(file.color_name)) {
    file.problems.push_back(
        SpriteFileProblem::colorUnknown(source.getLineNumber(), file.color_name));
  }
  if (file.readFrames(source)) {
    file.readEndOfFile(source);
  }
  return file;
}

bool SpriteFile::readHeader(LineSource &source) {
  if (!readCount(source, SPRITE_FRAMES_KEYWORD, frame_count) ||
      !readCount(source, SPRITE_WIDTH_KEYWORD, width) ||
      !readCount(source, SPRITE_HEIGHT_KEYWORD, height)) {
    return false;
  }
  // The palette is optional: the line after the height is the colour's
  // when it is not the palette's.
  std::string line;
  if (!source.next(line)) {
    problems.push_back(
        SpriteFileProblem::headerMissing(source.getLineNumber(), SPRITE_COLOR_KEYWORD));
    return false;
  }
  if (!beginsWith(line, SPRITE_PALETTE_KEYWORD)) {
    // The colour's line goes back so that readHeaderValue below reads it the same way with or
    // without a palette.
    source.putBack(line);
  } else if (!readPalette(source, headerValue(line, SPRITE_PALETTE_KEYWORD))) {
    return false;
  }
  if (!readHeaderValue(source, SPRITE_COLOR_KEYWORD, color_name)) {
    return false;
  }
  // A line with the keyword alone passes readHeaderValue with an empty value and is caught here.
  if (color_name.empty()) {
    problems.push_back(SpriteFileProblem::colorEmpty(source.getLineNumber()));
    return false;
  }
  return true;
}

bool SpriteFile::readCount(LineSource &source, const std::string &keyword, int &count) {
  std::string value;
  if (!readHeaderValue(source, keyword, value)) {
    return false;
  }
  count = toInt(value);
  if (count < 1) {
    problems.push_back(SpriteFileProblem::countBelowOne(source.getLineNumber(), keyword, count));
    return false;
  }
  return true;
}

bool SpriteFile::readHeaderValue(LineSource &source, const std::string &keyword,
                                 std::string &value) {
  std::string line;
  if (!source.next(line)) {
    problems.push_back(SpriteFileProblem::headerMissing(source.getLineNumber(), keyword));
    return false;
  }
  if (!beginsWith(line, keyword)) {
    problems.push_back(SpriteFileProblem::headerKeyword(source.getLineNumber(), keyword, line));
    return false;
  }
  value = headerValue(line, keyword);
  return true;
}

bool SpriteFile::readPalette(LineSource &source, const std::string &count_value) {
  const int count = toInt(count_value);
  if (count < 1) {
    problems.push_back(
        SpriteFileProblem::countBelowOne(source.getLineNumber(), SPRITE_PALETTE_KEYWORD, count));
    return false;
  }
  if (count > MAX_PALETTE_COLORS) {
    problems.push_back(SpriteFileProblem::paletteTooLarge(source.getLineNumber(), count));
    return false;
  }
  for (int entry = 0; entry < count; entry++) {
    if (!readPaletteEntry(source)) {
      return false;
    }
  }
  return true;
}

/// "K FOREGROUND [BACKGROUND]", K one character of one cell, not a space.
bool SpriteFile::readPaletteEntry(LineSource &source) {
  std::string line;
  if (!source.next(line)) {
    problems.push_back(
        SpriteFileProblem::headerMissing(source.getLineNumber(), SPRITE_PALETTE_KEYWORD));
    return false;
  }
  char32_t key = 0;
  std::size_t key_length = 0;
  CellColors colors;
  // Each test relies on those before it: `key_length` is known once the character is read, and the
  // size test makes sure of the byte at `key_length` and at least one more. In "A #ff0000" the key
  // takes 1 byte, the space is at 1 and the colours start at 2; a key of 2 bytes moves both up by
  // one. A space would mean an uncoloured cell in the key rows, and readRow refuses wide
  // characters there.
  const bool keyed = !line.empty() && readUtf8Character(line, 0, key, key_length) && key != SPACE &&
                     !isWideCharacter(key) && line.size() > key_length + 1 &&
                     line[key_length] == ' ';
  if (!keyed || !cellColorsFromText(line.substr(key_length + 1), colors)) {
    problems.push_back(SpriteFileProblem::paletteEntry(source.getLineNumber(), line));
    return false;
  }
  if (!palette.emplace(key, colors).second) {
    problems.push_back(SpriteFileProblem::paletteKeyTwice(source.getLineNumber(), encodeUtf8(key)));
    return false;
  }
  return true;
}

/// Frames are kept only as they are read, so a header promising more than
/// the file holds costs nothing.
bool SpriteFile::readFrames(LineSource &source) {
  while (static_cast<int>(frames.size()) < frame_count) {
    if (!readFrame(source)) {
      return false;
    }
  }
  return true;
}

bool SpriteFile::readFrame(LineSource &source) {
  const int frame_number = static_cast<int>(frames.size()) + 1;
  std::string frame_str;
  std::string line;
  std::u32string row;
  // Rows are counted, not searched for an end mark, so a row of width 3 may itself read "end".
  // They are joined without newlines: cell (x, y) is character y * width + x.
  for (int y = 0; y < height; y++) {
    if (!readRow(source, frame_number, line, row)) {
      return false;
    }
    frame_str += line;
  }
  std::vector<CellColors> cell_colors;
  if (!readFrameLine(source, frame_number, line)) {
    return false;
  }
  // `line` is now the first line after the rows. When key rows follow, it is read again after
  // them, so the check for the end mark below serves both cases; without them `cell_colors` stays
  // empty.
  if (line == SPRITE_CELL_COLORS) {
    if (palette.empty()) {
      problems.push_back(SpriteFileProblem::colorsWithoutPalette(source.getLineNumber()));
      return false;
    }
    if (!readCellColors(source, frame_number, cell_colors) ||
        !readFrameLine(source, frame_number, line)) {
      return false;
    }
  }
  if (line != SPRITE_END_OF_FRAME) {
    problems.push_back(
        SpriteFileProblem::frameNotEnded(source.getLineNumber(), frame_number, line));
    return false;
  }
  frames.emplace_back(width, height, std::move(frame_str), std::move(cell_colors));
  return true;
}

bool SpriteFile::readFrameLine(LineSource &source, int frame_number, std::string &line) {
  if (source.next(line)) {
    return true;
  }
  problems.push_back(
      SpriteFileProblem::frameCutOff(source.getLineNumber(), frame_number, frame_count));
  return false;
}

/// A line of `width` characters, each of one cell.
bool SpriteFile::readRow(LineSource &source, int frame_number, std::string &line,
                         std::u32string &row) {
  if (!readFrameLine(source, frame_number, line)) {
    return false;
  }
  const int line_number = source.getLineNumber();
  std::size_t bad_offset = 0;
  // The order of the checks decides which problem is reported: the text must decode before its
  // characters can be tested, and a wide character is named before the width is compared. The
  // width counts characters, so a letter of 2 bytes counts as 1.
  if (!decodeUtf8(line, row, bad_offset)) {
    problems.push_back(SpriteFileProblem::invalidUtf8(line_number, line, bad_offset));
    return false;
  }
  for (std::u32string::size_type column = 0; column < row.size(); column++) {
    if (isWideCharacter(row[column])) {
      problems.push_back(SpriteFileProblem::wideCharacter(line_number, line, column, row[column]));
      return false;
    }
  }
  if (row.size() != static_cast<std::u32string::size_type>(width)) {
    problems.push_back(SpriteFileProblem::frameLineWidth(line_number, line, row.size(), width));
    return false;
  }
  return true;
}

/// `height` rows of palette keys, a space for a cell left to the drawing.
bool SpriteFile::readCellColors(LineSource &source, int frame_number,
                                std::vector<CellColors> &cell_colors) {
  std::string line;
  std::u32string keys;
  for (int y = 0; y < height; y++) {
    if (!readRow(source, frame_number, line, keys)) {
      return false;
    }
    // Appends one entry per cell in the order of the frame's characters: with width 4, the key in
    // row 1, column 2, both counted from 0, becomes entry 6. The space needs no lookup, since
    // readPaletteEntry refuses it as a key.
    for (std::u32string::size_type column = 0; column < keys.size(); column++) {
      if (keys[column] == SPACE) {
        cell_colors.emplace_back();
        continue;
      }
      const auto entry = palette.find(keys[column]);
      if (entry == palette.end()) {
        problems.push_back(
            SpriteFileProblem::colorKeyUnknown(source.getLineNumber(), line, column, keys[column]));
        return false;
      }
      cell_colors.push_back(entry->second);
    }
  }
  return true;
}

// Reads just one line, so whatever follows the end mark is not looked at. A problem here makes
// isLoaded false although all frames were read.
void SpriteFile::readEndOfFile(LineSource &source) {
  std::string line;
  if (!source.next(line)) {
    problems.push_back(SpriteFileProblem::eofMissing(source.getLineNumber()));
  } else if (line != SPRITE_END_OF_FILE) {
    problems.push_back(SpriteFileProblem::eofExpected(source.getLineNumber(), frame_count, line));
  }
}

void SpriteFile::write(std::ostream &out) const {
  out << SPRITE_FRAMES_KEYWORD << ' ' << frame_count << '\n'
      << SPRITE_WIDTH_KEYWORD << ' ' << width << '\n'
      << SPRITE_HEIGHT_KEYWORD << ' ' << height << '\n';
  // Built once and handed to each frame, because a key is only a position in this list: the
  // palette lines and the key rows must count in the same one.
  const std::vector<CellColors> entries = paletteEntries();
  if (!entries.empty()) {
    out << SPRITE_PALETTE_KEYWORD << ' ' << entries.size() << '\n';
    for (std::size_t index = 0; index < entries.size(); index++) {
      out << encodeUtf8(paletteKey(index)) << ' ' << colorText(entries[index].foreground);
      if (entries[index].background) {
        out << ' ' << hexText(*entries[index].background);
      }
      out << '\n';
    }
  }
  out << SPRITE_COLOR_KEYWORD << ' ' << color_name << '\n';
  for (const Frame &frame : frames) {
    writeFrame(out, frame, entries);
  }
  out << SPRITE_END_OF_FILE << '\n';
}

void SpriteFile::writeFrame(std::ostream &out, const Frame &frame,
                            const std::vector<CellColors> &entries) const {
  const std::u32string cells = codePointsOf(frame.getString());
  writeRows(out, cells);
  const std::vector<CellColors> &cell_colors = frame.getCellColors();
  if (!cell_colors.empty()) {
    std::u32string keys;
    for (const CellColors &colors : cell_colors) {
      // Unset colours are not in `entries`, so they become a space and the position is not used.
      // Other colours are found, as paletteEntries went through the same frames: the entry at
      // position 1 is written as '"'.
      const auto entry = std::find(entries.begin(), entries.end(), colors);
      keys += colors == CellColors{}
                  ? SPACE
                  : paletteKey(static_cast<std::size_t>(entry - entries.begin()));
    }
    out << SPRITE_CELL_COLORS << '\n';
    writeRows(out, keys);
  }
  out << SPRITE_END_OF_FRAME << '\n';
}

void SpriteFile::writeRows(std::ostream &out, const std::u32string &cells) const {
  for (int y = 0; y < height; y++) {
    // `min` keeps `start` within the text, as `substr` throws when it starts past the end. With
    // width 4 and only 6 cells, row 0 gets 4 cells, row 1 gets 2 and later rows are empty; nothing
    // is padded.
    const auto start = static_cast<std::u32string::size_type>(y * width);
    out << encodeUtf8(cells.substr(std::min(start, cells.size()),
                                   static_cast<std::u32string::size_type>(width)))
        << '\n';
  }
}

/// The different colours the frames give cells, in the order they first come.
std::vector<CellColors> SpriteFile::paletteEntries() const {
  std::vector<CellColors> entries;
  for (const Frame &frame : frames) {
    for (const CellColors &colors : frame.getCellColors()) {
      // Cells in red, blue, red give two entries, red first. Unset colours get none, as the key
      // rows show them as a space.
      if (colors != CellColors{} &&
          std::find(entries.begin(), entries.end(), colors) == entries.end()) {
        entries.push_back(colors);
      }
    }
  }
  return entries;
}

bool SpriteFile::isLoaded() const {
  // Only errors count, so a file with an unknown colour name still loads; with no problems at all
  // the result is true.
  for (const SpriteFileProblem &problem : problems) {
    if (problem.isError()) {
      return false;
    }
  }
  return true;
}

bool SpriteFile::hasHeader() const {
  return header_read;
}

int SpriteFile::getFrameCount() const {
  return frame_count;
}

int SpriteFile::getWidth() const {
  return width;
}

int SpriteFile::getHeight() const {
  return height;
}

std::string SpriteFile::getColorName() const {
  return color_name;
}

Color SpriteFile::getColor() const {
  Color color = DEFAULT_COLOR;
  // The result can be ignored: `color` already holds the value to return for a name that is not
  // one of the eight.
  colorFromName(color_name, color);
  return color;
}

std::optional<Rgb> SpriteFile::getRgbColor() const {
  Rgb rgb{};
  if (rgbFromHex(color_name, rgb)) {
    return rgb;
  }
  return std::nullopt;
}

const std::vector<Frame> &SpriteFile::getFrames() const {
  return frames;
}

const std::vector<SpriteFileProblem> &SpriteFile::getProblems() const {
  return problems;
}

bool SpriteFile::isColorName(const std::string &name) {
  Color color;
  Rgb rgb{};
  return name == SPRITE_DEFAULT_COLOR_NAME || colorFromName(name, color) || rgbFromHex(name, rgb);
}

} // namespace vn
