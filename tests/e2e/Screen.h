#ifndef VN_E2E_SCREEN_H
#define VN_E2E_SCREEN_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "vantrel/graphics/Color.h"

namespace vn::e2e {

/// A rectangle of character cells, bounds included.
struct CellArea {
  int left;
  int top;
  int right;
  int bottom;
};

/// A picture of the game's window read as its grid of character cells: which
/// of the engine's colours each cell shows. Antialiased glyph edges match no
/// colour, so only the solid strokes of characters count.
class Screen {
public:
  /// The grid of the default window: 80 x 24 cells.
  static const int COLUMNS = 80;
  static const int ROWS = 24;
  static const CellArea WHOLE;

  /// An empty picture (a window that could not be read) shows nothing.
  explicit Screen(const sf::Image &picture);

  bool isEmpty() const;

  /// True when a cell of `area` shows `color`.
  bool shows(Color color, CellArea area = WHOLE) const;

  /// The smallest area holding every cell that shows `color`.
  std::optional<CellArea> areaOf(Color color) const;

  const sf::Image &getPicture() const;

  /// Where each colour shows, for failure messages.
  std::string describe() const;

private:
  std::uint8_t colorsAt(int column, int row) const;

  sf::Image picture;
  /// One bit per colour for every cell, row after row.
  std::vector<std::uint8_t> cell_colors;
};

} // namespace vn::e2e

#endif
