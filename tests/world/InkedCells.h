#ifndef VN_TEST_WORLD_INKED_CELLS_H
#define VN_TEST_WORLD_INKED_CELLS_H

#include <SFML/Graphics.hpp>

#include <set>
#include <utility>

#include "WorldFixture.h"
#include "vantrel/graphics/GraphicsManager.h"

namespace vn::test {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

/// What has been drawn in the graphics manager's window.
inline sf::Image windowPicture() {
  sf::RenderWindow &window = *GraphicsManager::getInstance().getWindow();
  sf::Texture texture;
  texture.create(window.getSize().x, window.getSize().y);
  texture.update(window);
  return texture.copyToImage();
}

/// The colour of a pixel of `cell` of the default grid in `image` below its
/// letters, inside its background rectangle at the default cell size.
inline sf::Color cellBackground(const sf::Image &image, Cell cell) {
  const unsigned int across = 6;
  const unsigned int down = 29;
  return image.getPixel(cell.first * image.getSize().x / VIEW_COLUMNS + across,
                        cell.second * image.getSize().y / VIEW_ROWS + down);
}

/// The cells of the default 80 x 24 grid that hold at least one pixel of
/// exactly `color` in what has been drawn in the graphics manager's window.
inline Cells inkedCells(sf::Color color) {
  const sf::Image image = windowPicture();
  Cells cells;
  for (unsigned int y = 0; y < image.getSize().y; y++) {
    for (unsigned int x = 0; x < image.getSize().x; x++) {
      if (image.getPixel(x, y) == color) {
        cells.insert({static_cast<int>(x * VIEW_COLUMNS / image.getSize().x),
                      static_cast<int>(y * VIEW_ROWS / image.getSize().y)});
      }
    }
  }
  return cells;
}

/// A real window under the X server, with the world started as in WorldTest.
class WindowWorldTest : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_EQ(0, GraphicsManager::getInstance().startUp());
  }

  void TearDown() override {
    WorldTest::TearDown();
    GraphicsManager::getInstance().shutDown();
  }
};

} // namespace vn::test

#endif
