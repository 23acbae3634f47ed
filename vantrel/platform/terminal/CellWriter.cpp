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
    if (cursor_row != run.row || cursor_column != run.first_column) {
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
  const bool color_changes = !pen_known || cell.color != pen_color;
  const bool background_changes = !pen_known || cell.background != pen_background;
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
  pen_color = cell.color;
  pen_background = cell.background;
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
