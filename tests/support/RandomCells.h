#ifndef VN_TEST_RANDOM_CELLS_H
#define VN_TEST_RANDOM_CELLS_H

#include <cstdint>
#include <random>
#include <vector>

#include "vantrel/platform/CellSurface.h"

namespace vn {
namespace test {

/// A window's size in pixels and its grid of cells.
struct WindowGrid {
  int width;
  int height;
  int columns;
  int rows;
};

/// The cell at (column, row) of `grid`, placed as the graphics manager places
/// one; the place may lie outside the grid.
CellPicture cellInGrid(const WindowGrid &grid, int column, int row, std::uint32_t code_point,
                       Rgb color, Rgb background);

/// Cells drawn at random, as a game's frames might come: characters of
/// ASCII, of the font beyond it, ones it lacks and blanks, in the eight
/// colours or any, on the frame's background or one of their own. A seed
/// gives the same cells on every machine and standard library.
class RandomCells {
public:
  RandomCells(const WindowGrid &grid, unsigned int seed);

  /// Every cell of the grid, then some drawn again over others and some
  /// partly or wholly outside the window.
  std::vector<CellPicture> frame();

  /// `cells` as the next frame might have them: a few characters or colours
  /// changed, cells moved, added, taken away or drawn in another order.
  void change(std::vector<CellPicture> &cells);

  /// A cell anywhere, up to `margin` cells outside the grid.
  CellPicture anyCell(int margin);

  /// A number from 0 to `count` - 1.
  int below(int count);

private:
  std::uint32_t anyCharacter();
  Rgb anyColor();

  WindowGrid grid;
  std::mt19937 random;
};

} // namespace test
} // namespace vn

#endif
