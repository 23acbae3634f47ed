#include "vantrel/platform/terminal/CellWriter.h"

#include <algorithm>

#include "vantrel/core/Utf8.h"
#include "vantrel/platform/terminal/TerminalBytes.h"

namespace vn {

namespace {

const std::uint32_t DELETE = 0x7F;
const char *const REVERSED = "\x1b[0;7m";

} // namespace

CellWriter::CellWriter(const Terminfo &terminfo, ColorDepth depth)
    : terminfo(&terminfo), depth(depth) {}

void CellWriter::append(const CellFrame &frame, const std::vector<CellRun> &runs, int columns,
                        int rows, std::string &out) {
  for (const CellRun &run : runs) {
    const int end = std::min(run.end_column, columns);
    if (run.row >= rows || run.first_column >= end) {
      continue;
    }
    if (cursor_row == run.row && cursor_column >= 0 && cursor_column <= run.first_column) {
      skipTo(frame, run.first_column, out);
    } else {
      terminfo->appendMoveTo(out, run.first_column, run.row);
    }
    for (int column = run.first_column; column < end; column++) {
      appendCell(frame.at(column, run.row), out);
    }
    // At the last column the terminal waits to wrap: where the cursor then
    // stands differs between terminals.
    cursor_row = run.row;
    cursor_column = end < columns ? end : -1;
  }
}

// Along the row, the cells in between are written again when that takes
// fewer bytes than moving over them.
void CellWriter::skipTo(const CellFrame &frame, int column, std::string &out) {
  if (column == cursor_column) {
    return;
  }
  const bool known = pen_known;
  const Rgb color = pen_color;
  const Rgb background = pen_background;
  std::string again;
  for (int between = cursor_column; between < column; between++) {
    appendCell(frame.at(between, cursor_row), again);
  }
  std::string move;
  terminfo->appendMoveRight(move, column - cursor_column);
  if (again.size() <= move.size()) {
    out += again;
    return;
  }
  pen_known = known;
  pen_color = color;
  pen_background = background;
  out += move;
}

void CellWriter::appendCell(const Cell &cell, std::string &out) {
  appendColors(cell, out);
  // A control character would move the cursor or change modes: a blank instead.
  if (isControlCharacter(cell.code_point)) {
    out += ' ';
  } else if (cell.code_point < DELETE) {
    out += static_cast<char>(cell.code_point);
  } else {
    out += encodeUtf8(static_cast<char32_t>(cell.code_point));
  }
}

void CellWriter::appendColors(const Cell &cell, std::string &out) {
  // A blank shows its background only: its colour may stay as it is. Two
  // colours the terminal shows as one (the same palette entry) are no change.
  const bool blank = cell.code_point == ' ';
  const bool color_changes =
      !pen_known || (!blank && cell.color != pen_color && changes(pen_color, cell.color));
  const bool background_changes =
      !pen_known || (cell.background != pen_background && changes(pen_background, cell.background));
  if (color_changes) {
    pen_color = cell.color;
  }
  if (background_changes) {
    pen_background = cell.background;
  }
  if (!color_changes && !background_changes) {
    return;
  }
  out += "\x1b[";
  if (color_changes) {
    appendColorParameters(out, cell.color, true, depth);
  }
  if (color_changes && background_changes) {
    out += ';';
  }
  if (background_changes) {
    appendColorParameters(out, cell.background, false, depth);
  }
  out += 'm';
  pen_known = true;
}

bool CellWriter::changes(Rgb from, Rgb to) const {
  return depth == ColorDepth::TRUE_COLOR ||
         nearestPaletteIndex(from, depth) != nearestPaletteIndex(to, depth);
}

void CellWriter::appendNotice(const std::string &text, int row, std::string &out) {
  terminfo->appendMoveTo(out, 0, row);
  out += REVERSED;
  out += text;
  pen_known = false;
  cursor_column = -1;
}

void CellWriter::forget() {
  pen_known = false;
  cursor_column = -1;
  cursor_row = -1;
}

} // namespace vn
