#ifndef VN_TERMINAL_CELL_WRITER_H
#define VN_TERMINAL_CELL_WRITER_H

#include <string>
#include <vector>

#include "vantrel/platform/paint/CellFrame.h"
#include "vantrel/platform/terminal/TerminalPalette.h"
#include "vantrel/platform/terminal/Terminfo.h"

namespace vn {

/// Turns cells into the bytes that show them on a terminal, one terminal
/// cell for each: the cursor is moved only where a run does not go on from
/// where the last one ended (over a short gap in a row, the cells in between
/// are written again when that is shorter), and colours are set only where
/// they change (a blank's colour never).
class CellWriter {
public:
  /// Writes with `terminfo`'s cursor moves, in the colours of `depth`;
  /// both must outlive the writer.
  CellWriter(const Terminfo &terminfo, ColorDepth depth);

  /// Appends the bytes of `runs` of `frame` to `out`, leaving out the cells
  /// beyond a terminal of `columns` x `rows`.
  void append(const CellFrame &frame, const std::vector<CellRun> &runs, int columns, int rows,
              std::string &out);

  /// Appends `text` (ASCII) at the start of `row`, in the terminal's own
  /// colours reversed: a message over the game.
  void appendNotice(const std::string &text, int row, std::string &out);

  /// The terminal's cursor and colours are not known any more (after the
  /// screen was cleared, or the program stopped).
  void forget();

private:
  void skipTo(const CellFrame &frame, int column, std::string &out);
  void appendCell(const Cell &cell, std::string &out);
  void appendColors(const Cell &cell, std::string &out);
  /// Whether `to` shows otherwise than `from` (another colour) at the writer's depth.
  bool changes(Rgb from, Rgb to) const;

  const Terminfo *terminfo;
  ColorDepth depth;
  bool pen_known = false;
  Rgb pen_color = {0, 0, 0};
  Rgb pen_background = {0, 0, 0};
  /// The cursor's cell; -1 when it is not known.
  int cursor_column = -1;
  int cursor_row = -1;
};

} // namespace vn

#endif
