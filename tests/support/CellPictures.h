#ifndef VN_TEST_CELL_PICTURES_H
#define VN_TEST_CELL_PICTURES_H

#include <cstdint>
#include <string>

#include "vantrel/platform/CellSurface.h"

namespace vn {
namespace test {

/// A cell surface's window of the default size: 80 x 24 cells.
///@{
const int WINDOW_WIDTH = 1024;
const int WINDOW_HEIGHT = 768;
const int WINDOW_COLUMNS = 80;
const int WINDOW_ROWS = 24;
const float CELL_WIDTH = 12.8F;
const float CELL_HEIGHT = 32;
///@}

/// Whether the bundled font has a glyph of its own for a character.
struct FontCharacter {
  std::uint32_t code_point;
  bool in_font;
};

/// Characters within the bundled font and beyond it.
extern const FontCharacter FONT_CHARACTERS[9];

/// "U+" and the code point in hexadecimal.
std::string codePointName(std::uint32_t code_point);

/// A cell of the default grid.
struct GridCell {
  int column;
  int row;
};

/// The colours the cells below are drawn in, on a window cleared to black.
///@{
const Rgb BLACK = {0, 0, 0};
const Rgb ORANGE = {0xff, 0x88, 0x00};
const Rgb DUSK = {0x20, 0x20, 0x40};
const Rgb PALE_GREEN = {0x80, 0xff, 0x80};
const Rgb WHITE = {0xff, 0xff, 0xff};
///@}

/// Where the cells below are drawn.
///@{
const GridCell BLOCK_CELL = {3, 2};
const GridCell SPACE_CELL = {10, 5};
const GridCell LINE_CELL = {20, 8};
const GridCell LETTER_CELL = {30, 10};
///@}

/// A full block in ORANGE on black at BLOCK_CELL.
CellPicture fullBlockCell();
/// A space on its own DUSK background at SPACE_CELL.
CellPicture spaceOnOwnBackgroundCell();
/// A box-drawing light horizontal line in PALE_GREEN on DUSK at LINE_CELL.
CellPicture boxDrawingLineCell();
/// A W, all slanted and upright edges, in white on black at LETTER_CELL.
CellPicture letterCell();

} // namespace test
} // namespace vn

#endif
