#include "support/RandomCells.h"

#include <algorithm>
#include <iterator>

namespace vn {
namespace test {

namespace {
// Where the graphics manager puts a cell's rectangle: half a cell less these
// pixels across and down, a pixel short of the cell's height.
const float RECTANGLE_LEFT_INSET = 5;
const float RECTANGLE_TOP_INSET = 12;
const float RECTANGLE_HEIGHT_SHORTFALL = 1;

const Rgb BLACK = {0, 0, 0};
const Rgb EIGHT_COLORS[] = {{0, 0, 0},   {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                            {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

/// Runs of characters, first and count: ASCII's printable ones, Latin-1,
/// Greek, arrows, box drawing, blocks and shades, and the replacement
/// character; then characters the font lacks, beyond Unicode and blanks.
const std::uint32_t CHARACTER_RUNS[][2] = {
    {0x21, 94},  {0x00A1, 95}, {0x0391, 25}, {0x03B1, 25},  {0x2190, 10}, {0x2500, 160},
    {0xFFFD, 1}, {0x4E2D, 1},  {0x1F600, 1}, {0x110000, 1}, {' ', 1},     {'\t', 1},
};
} // namespace

CellPicture cellInGrid(const WindowGrid &grid, int column, int row, std::uint32_t code_point,
                       Rgb color, Rgb background) {
  const float width = static_cast<float>(grid.width) / static_cast<float>(grid.columns);
  const float height = static_cast<float>(grid.height) / static_cast<float>(grid.rows);
  const float left = static_cast<float>(static_cast<int>(static_cast<float>(column) * width));
  const float top = static_cast<float>(static_cast<int>(static_cast<float>(row) * height));
  CellPicture cell;
  cell.background = {left + width / 2 - RECTANGLE_LEFT_INSET,
                     top + height / 2 - RECTANGLE_TOP_INSET, width,
                     height - RECTANGLE_HEIGHT_SHORTFALL};
  cell.background_color = background;
  cell.origin_x = left;
  cell.origin_y = top;
  cell.code_point = code_point;
  cell.color = color;
  cell.character_size = 2 * static_cast<unsigned int>(std::min(width, height));
  cell.column = column;
  cell.row = row;
  return cell;
}

RandomCells::RandomCells(const WindowGrid &new_grid, unsigned int seed)
    : grid(new_grid), random(seed) {}

// Not std::uniform_int_distribution, which each standard library draws its
// own way: the same seed gives the same cells in every build.
int RandomCells::below(int count) {
  return static_cast<int>(random() % static_cast<std::uint32_t>(count));
}

std::uint32_t RandomCells::anyCharacter() {
  // ASCII half the time, as in most games.
  const int runs = static_cast<int>(std::size(CHARACTER_RUNS));
  const auto &run = CHARACTER_RUNS[below(2) == 0 ? 0 : below(runs)];
  return run[0] + static_cast<std::uint32_t>(below(static_cast<int>(run[1])));
}

Rgb RandomCells::anyColor() {
  if (below(2) == 0) {
    return EIGHT_COLORS[below(8)];
  }
  // Listed one by one: the order of a braced list's calls is the reading order.
  const auto red = static_cast<std::uint8_t>(below(256));
  const auto green = static_cast<std::uint8_t>(below(256));
  const auto blue = static_cast<std::uint8_t>(below(256));
  return {red, green, blue};
}

CellPicture RandomCells::anyCell(int margin) {
  const int column = below(grid.columns + 2 * margin) - margin;
  const int row = below(grid.rows + 2 * margin) - margin;
  const std::uint32_t character = anyCharacter();
  const Rgb color = anyColor();
  const Rgb background = below(3) == 0 ? anyColor() : BLACK;
  return cellInGrid(grid, column, row, character, color, background);
}

std::vector<CellPicture> RandomCells::frame() {
  std::vector<CellPicture> cells;
  for (int row = 0; row < grid.rows; row++) {
    for (int column = 0; column < grid.columns; column++) {
      const std::uint32_t character = anyCharacter();
      const Rgb color = anyColor();
      const Rgb background = below(3) == 0 ? anyColor() : BLACK;
      cells.push_back(cellInGrid(grid, column, row, character, color, background));
    }
  }
  const int extra = grid.columns * grid.rows / 8 + 1;
  for (int cell = 0; cell < extra; cell++) {
    cells.push_back(anyCell(2));
  }
  return cells;
}

void RandomCells::change(std::vector<CellPicture> &cells) {
  const int changes = 1 + below(below(4) == 0 ? 40 : 4);
  for (int change = 0; change < changes; change++) {
    const auto at = static_cast<std::size_t>(below(static_cast<int>(cells.size())));
    switch (below(cells.size() > 1 ? 6 : 3)) {
    case 0:
      cells[at].code_point = anyCharacter();
      break;
    case 1:
      cells[at].color = anyColor();
      cells[at].background_color = anyColor();
      break;
    case 2:
      cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at), anyCell(2));
      break;
    case 3:
      cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
      break;
    case 4: {
      const CellPicture moved = cells[at];
      // One by one: the order of a call's arguments is the compiler's.
      const int column = moved.column + below(3) - 1;
      const int row = moved.row + below(3) - 1;
      cells[at] =
          cellInGrid(grid, column, row, moved.code_point, moved.color, moved.background_color);
      break;
    }
    default:
      std::swap(cells[at], cells[static_cast<std::size_t>(below(static_cast<int>(cells.size())))]);
      break;
    }
  }
}

} // namespace test
} // namespace vn
