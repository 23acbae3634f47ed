#ifndef VN_SPRITE_TOOL_TEXT_ART_H
#define VN_SPRITE_TOOL_TEXT_ART_H

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "TerminalColors.h"
#include "vantrel/resources/Frame.h"

namespace sprite_tool {

/// UTF-8 text, coloured or not by a terminal's colour escapes, turned into
/// frames of equal size. Frames are the runs of lines between marker lines:
/// by default a blank line (escapes aside), where extra blank lines make no
/// frame; with a named marker, two markers in a row make a blank frame. Tabs are expanded;
/// each character takes one cell. What a cell cannot hold (a control
/// character, a byte that is not UTF-8, a character two cells wide) and
/// escapes that set no colour are collected instead of being kept.
class TextArt {
public:
  /// Something in the text that cannot be drawn, where it was found.
  struct Undrawable {
    int line;
    int column;
    /// What it is and why, as a person would say it: "byte 0xff is not UTF-8".
    std::string description;
  };

  /// `marker` is the whole line that separates frames; none for a blank line.
  TextArt(std::optional<std::string> marker, int tab_width);

  void read(std::istream &in);

  int getFrameCount() const;
  /// The widest line and the tallest frame, in cells.
  int getWidth() const;
  int getHeight() const;
  const std::vector<Undrawable> &getUndrawables() const;
  /// Whether `ch` is written anywhere in the text.
  bool holds(char ch) const;

  /// Every frame padded to the width and the height with `blank`, which also
  /// takes the place of every space of the text that has no background of
  /// its own. Cells keep the colours the escapes gave them; a frame of the
  /// terminal's own colours alone has none.
  std::vector<vn::Frame> makeFrames(char blank) const;

private:
  struct Cell {
    char32_t character;
    vn::CellColors colors;
  };
  using Row = std::vector<Cell>;

  void readLine(const std::string &line, int line_number);
  /// The line's cells, with its tabs expanded and what cannot be drawn left out.
  Row cellsOf(const std::string &line, int line_number);
  /// Reads the character at `start` into `row`; returns its length in bytes.
  std::string::size_type readCharacter(const std::string &line, std::string::size_type start,
                                       int line_number, Row &row);
  static std::string textOf(const Row &row);
  void endFrame();
  vn::Frame makeFrame(const std::vector<Row> &rows, char blank) const;

  std::optional<std::string> marker;
  int tab_width;
  TerminalColors terminal;
  std::vector<std::vector<Row>> frames;
  std::vector<Row> frame;
  bool after_marker;
  std::vector<Undrawable> undrawables;
};

} // namespace sprite_tool

#endif
