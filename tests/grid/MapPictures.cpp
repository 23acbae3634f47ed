/*
 * Turns text pictures into grid maps and field-of-view results back into pictures, so that tests
 * can compare rows of text. Rows run along y and characters along x.
 */
#include "MapPictures.h"

#include "vantrel/grid/Random.h"

namespace vn::test {

GridMap mapFromPicture(const std::vector<std::string> &rows) {
  // The first row sets the width, so no later row may be shorter: the loop indexes every row up to
  // that width.
  GridMap map(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      const bool floor = rows[y][x] != '#';
      map.setCell(x, y, floor, floor);
    }
  }
  return map;
}

GridPoint picturePoint(const std::vector<std::string> &rows, char mark) {
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::size_t x = rows[y].find(mark);
    if (x != std::string::npos) {
      return {static_cast<int>(x), static_cast<int>(y)};
    }
  }
  return {-1, -1};
}

std::vector<std::string> viewPicture(const GridMap &map, const FieldOfView &view,
                                     GridPoint viewer) {
  std::vector<std::string> rows(map.getHeight(), std::string(map.getWidth(), ' '));
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      if (view.isVisible(x, y)) {
        rows[y][x] = map.isTransparent(x, y) ? '.' : '#';
      }
    }
  }
  if (map.contains(viewer)) {
    // Drawn last, so the mark replaces whatever the cell showed, even if it was not seen.
    rows[viewer.y][viewer.x] = '@';
  }
  return rows;
}

GridMap scatteredWalls(int width, int height, double density, unsigned seed) {
  Random random(seed);
  GridMap map(width, height);
  // The outer ring is skipped and keeps the opaque, unwalkable state of a new map.
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const bool floor = random.real() >= density;
      map.setCell(x, y, floor, floor);
    }
  }
  return map;
}

} // namespace vn::test
