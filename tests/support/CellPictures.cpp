/*
 * Builds the fixed cell pictures drawn in window tests, and names code points for messages. The
 * four picture functions pass their grid place, character and colours through one helper, so size
 * and placement stay the same for all.
 */
#include "support/CellPictures.h"

namespace vn {
namespace test {

namespace {
const unsigned int CHARACTER_SIZE = 24;
const std::uint32_t SPACE = U' ';
const std::uint32_t FULL_BLOCK = 0x2588;
const std::uint32_t LIGHT_HORIZONTAL = 0x2500;

/// The cell as the engine places one: its text origin at its top-left pixel.
CellPicture cellAt(GridCell cell, std::uint32_t code_point, Rgb color, Rgb background) {
  // The product is not rounded to whole pixels: column 3 starts at 38.4.
  const float left = static_cast<float>(cell.column) * CELL_WIDTH;
  const float top = static_cast<float>(cell.row) * CELL_HEIGHT;
  return {{left, top, CELL_WIDTH, CELL_HEIGHT},
          background,
          left,
          top,
          code_point,
          color,
          CHARACTER_SIZE,
          cell.column,
          cell.row};
}
} // namespace

const FontCharacter FONT_CHARACTERS[9] = {
    {U'A', true},   {0x2500, true},  {0x2588, true},   {0x00E9, true},    {0x03B1, true},
    {0xFFFD, true}, {0x4E2D, false}, {0x1F600, false}, {0x10FFFF, false},
};

std::string codePointName(std::uint32_t code_point) {
  const std::uint32_t HEX = 16;
  std::string digits;
  // Digits come out lowest first, so each goes in at the front. Testing after the body lets 0 give
  // "U+0"; nothing is padded, so 0xE9 gives "U+E9".
  do {
    digits.insert(digits.begin(), "0123456789ABCDEF"[code_point % HEX]);
    code_point /= HEX;
  } while (code_point != 0);
  return "U+" + digits;
}

CellPicture fullBlockCell() {
  return cellAt(BLOCK_CELL, FULL_BLOCK, ORANGE, BLACK);
}

CellPicture spaceOnOwnBackgroundCell() {
  return cellAt(SPACE_CELL, SPACE, ORANGE, DUSK);
}

CellPicture boxDrawingLineCell() {
  return cellAt(LINE_CELL, LIGHT_HORIZONTAL, PALE_GREEN, DUSK);
}

CellPicture letterCell() {
  return cellAt(LETTER_CELL, U'W', WHITE, BLACK);
}

} // namespace test
} // namespace vn
