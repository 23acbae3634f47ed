/*
 * Compares single pixels, fetched through the caller's reader, with the colours that
 * CellPictures.h fixes for its three cells. Cell coordinates become window pixels in one helper,
 * so each check works in offsets from its cell's corner. The checks draw nothing themselves: the
 * cells must already be on a window cleared to black.
 */
#include "support/CellPictureChecks.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vn {

// How a failed check shows a colour.
inline std::ostream &operator<<(std::ostream &out, Rgb color) {
  return out << static_cast<int>(color.red) << "," << static_cast<int>(color.green) << ","
             << static_cast<int>(color.blue);
}

namespace test {

namespace {
const int MOST_LINE_ROWS = 4;
const int MIDDLE_X = static_cast<int>(CELL_WIDTH / 2);
const int MIDDLE_Y = static_cast<int>(CELL_HEIGHT / 2);
// A cell is 12.8 pixels wide, so the cast leaves 12 whole columns, 0 to 11; rows run from 0 to 31.
const int LAST_X = static_cast<int>(CELL_WIDTH) - 1;
const int LAST_Y = static_cast<int>(CELL_HEIGHT) - 1;

/// The pixel (x, y) of `cell`, counted from the cell's top-left pixel.
Rgb pixelIn(const PixelReader &pixel, GridCell cell, int x, int y) {
  // The product is cut to a whole pixel: column 3 starts at 38.4, so x = 0 reads pixel 38.
  return pixel(static_cast<int>(static_cast<float>(cell.column) * CELL_WIDTH) + x,
               static_cast<int>(static_cast<float>(cell.row) * CELL_HEIGHT) + y);
}

GridCell twoCellsRightOf(GridCell cell) {
  return {cell.column + 2, cell.row};
}
} // namespace

void expectFullBlockColour(const PixelReader &pixel) {
  EXPECT_EQ(pixelIn(pixel, BLOCK_CELL, MIDDLE_X, MIDDLE_Y), ORANGE);
  EXPECT_EQ(pixelIn(pixel, twoCellsRightOf(BLOCK_CELL), MIDDLE_X, MIDDLE_Y), BLACK);
}

void expectOwnBackground(const PixelReader &pixel) {
  for (int y : {0, MIDDLE_Y, LAST_Y}) {
    for (int x : {1, MIDDLE_X, LAST_X - 1}) {
      EXPECT_EQ(pixelIn(pixel, SPACE_CELL, x, y), DUSK) << x << "," << y;
    }
  }
  EXPECT_EQ(pixelIn(pixel, twoCellsRightOf(SPACE_CELL), 1, 1), BLACK);
}

void expectLineAcrossItsCell(const PixelReader &pixel) {
  int line_rows = 0;
  for (int y = 0; y <= LAST_Y; y++) {
    if (pixelIn(pixel, LINE_CELL, MIDDLE_X, y) != PALE_GREEN) {
      continue;
    }
    line_rows++;
    for (int x = 0; x <= LAST_X; x++) {
      EXPECT_EQ(pixelIn(pixel, LINE_CELL, x, y), PALE_GREEN) << x << "," << y;
    }
  }
  // Without this lower bound a cell with no line would pass, since the loop skips every row whose
  // middle pixel is another colour.
  EXPECT_GE(line_rows, 1);
  EXPECT_LE(line_rows, MOST_LINE_ROWS) << "a line, not a bar";
  EXPECT_EQ(pixelIn(pixel, LINE_CELL, MIDDLE_X, 1), DUSK);
  EXPECT_EQ(pixelIn(pixel, LINE_CELL, MIDDLE_X, LAST_Y - 1), DUSK);
}

} // namespace test
} // namespace vn
