#ifndef VN_TEST_CELL_PICTURE_CHECKS_H
#define VN_TEST_CELL_PICTURE_CHECKS_H

#include <functional>

#include "support/CellPictures.h"

namespace vn {
namespace test {

/// The colour of the window's pixel (x, y).
using PixelReader = std::function<Rgb(int x, int y)>;

/// What each back-end must show of the cells of CellPictures.h, drawn on a
/// window cleared to black.
///@{
/// The full block paints exactly its colour in the middle of its cell.
void expectFullBlockColour(const PixelReader &pixel);
/// The space shows its own background over its whole cell.
void expectOwnBackground(const PixelReader &pixel);
/// The line crosses its cell from side to side, one to four pixel rows
/// thick, over the cell's own background.
void expectLineAcrossItsCell(const PixelReader &pixel);
///@}

} // namespace test
} // namespace vn

#endif
