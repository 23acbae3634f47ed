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
const float CELL_WIDTH = 12.8F;
const float CELL_HEIGHT = 32;
const unsigned int CHARACTER_SIZE = 24;

const std::uint32_t SPACE = U' ';
const std::uint32_t FULL_BLOCK = 0x2588;
const std::uint32_t LIGHT_HORIZONTAL = 0x2500;
const Rgb BLACK = {0, 0, 0};
const Rgb ORANGE = {0xff, 0x88, 0x00};
const Rgb DUSK = {0x20, 0x20, 0x40};
const Rgb PALE_GREEN = {0x80, 0xff, 0x80};
const int MOST_LINE_ROWS = 4;

struct Cell {
  int column;
  int row;
};
const Cell BLOCK_CELL = {3, 2};
const Cell SPACE_CELL = {10, 5};
const Cell LINE_CELL = {20, 8};

/// The pixel (x, y) of `cell`, counted from the cell's top-left pixel.
Rgb pixelIn(const PixelReader &pixel, Cell cell, int x, int y) {
  return pixel(static_cast<int>(static_cast<float>(cell.column) * CELL_WIDTH) + x,
               static_cast<int>(static_cast<float>(cell.row) * CELL_HEIGHT) + y);
}

const int MIDDLE_X = static_cast<int>(CELL_WIDTH / 2);
const int MIDDLE_Y = static_cast<int>(CELL_HEIGHT / 2);
const int LAST_X = static_cast<int>(CELL_WIDTH) - 1;
const int LAST_Y = static_cast<int>(CELL_HEIGHT) - 1;
} // namespace

const FontCharacter FONT_CHARACTERS[9] = {
    {U'A', true},    {0x2500, true},   {0x2588, true},  {0x00E9, true},
    {0x03B1, true},  {0xFFFD, true},   {0x4E2D, false}, {0x1F600, false},
    {0x10FFFF, false},
};

std::string codePointName(std::uint32_t code_point) {
  const std::uint32_t HEX = 16;
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789ABCDEF"[code_point % HEX]);
    code_point /= HEX;
  } while (code_point != 0);
  return "U+" + digits;
}

CellPicture cellAt(int column, int row, std::uint32_t code_point, Rgb color, Rgb background) {
  const float left = static_cast<float>(column) * CELL_WIDTH;
  const float top = static_cast<float>(row) * CELL_HEIGHT;
  return {{left, top, CELL_WIDTH, CELL_HEIGHT}, background, left, top, code_point, color,
          CHARACTER_SIZE};
}

CellPicture fullBlockCell() {
  return cellAt(BLOCK_CELL.column, BLOCK_CELL.row, FULL_BLOCK, ORANGE, BLACK);
}

void expectFullBlockColour(const PixelReader &pixel) {
  EXPECT_EQ(pixelIn(pixel, BLOCK_CELL, MIDDLE_X, MIDDLE_Y), ORANGE);
  const Cell beyond = {BLOCK_CELL.column + 2, BLOCK_CELL.row};
  EXPECT_EQ(pixelIn(pixel, beyond, MIDDLE_X, MIDDLE_Y), BLACK);
}

CellPicture spaceOnOwnBackgroundCell() {
  return cellAt(SPACE_CELL.column, SPACE_CELL.row, SPACE, ORANGE, DUSK);
}

void expectOwnBackground(const PixelReader &pixel) {
  for (int y : {0, MIDDLE_Y, LAST_Y}) {
    for (int x : {1, MIDDLE_X, LAST_X - 1}) {
      EXPECT_EQ(pixelIn(pixel, SPACE_CELL, x, y), DUSK) << x << "," << y;
    }
  }
  const Cell beyond = {SPACE_CELL.column + 2, SPACE_CELL.row};
  EXPECT_EQ(pixelIn(pixel, beyond, 1, 1), BLACK);
}

CellPicture boxDrawingLineCell() {
  return cellAt(LINE_CELL.column, LINE_CELL.row, LIGHT_HORIZONTAL, PALE_GREEN, DUSK);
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
  EXPECT_GE(line_rows, 1);
  EXPECT_LE(line_rows, MOST_LINE_ROWS) << "a line, not a bar";
  EXPECT_EQ(pixelIn(pixel, LINE_CELL, MIDDLE_X, 1), DUSK);
  EXPECT_EQ(pixelIn(pixel, LINE_CELL, MIDDLE_X, LAST_Y - 1), DUSK);
}

} // namespace test
} // namespace vn
