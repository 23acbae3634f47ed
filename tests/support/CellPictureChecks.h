#ifndef VN_TEST_CELL_PICTURE_CHECKS_H
#define VN_TEST_CELL_PICTURE_CHECKS_H

#include <cstdint>
#include <functional>
#include <string>

#include "vantrel/platform/CellSurface.h"

namespace vn {
namespace test {

/// A cell surface's window of the default size: 80 x 24 cells.
///@{
const int WINDOW_WIDTH = 1024;
const int WINDOW_HEIGHT = 768;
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

/// The cell at (column, row) of the default grid as the engine places one:
/// `code_point` in `color` over `background`.
CellPicture cellAt(int column, int row, std::uint32_t code_point, Rgb color, Rgb background);

/// The colour of the window's pixel (x, y).
using PixelReader = std::function<Rgb(int x, int y)>;

/// What each back-end must show: a few cells drawn on a black window, then
/// checked on the window's pixels.
///@{
/// A full block in #ff8800 paints exactly that colour in the middle of its cell.
CellPicture fullBlockCell();
void expectFullBlockColour(const PixelReader &pixel);
/// A space on #202040 shows that background over its whole cell.
CellPicture spaceOnOwnBackgroundCell();
void expectOwnBackground(const PixelReader &pixel);
/// A box-drawing line crosses its cell from side to side, one to four
/// pixel rows thick, over the cell's own background.
CellPicture boxDrawingLineCell();
void expectLineAcrossItsCell(const PixelReader &pixel);
///@}

} // namespace test
} // namespace vn

#endif
