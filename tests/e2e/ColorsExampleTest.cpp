// Built only with the examples, which give the program's path.
#ifdef VN_COLORS_PATH

#include <gtest/gtest.h>

#include <functional>

#include "e2e/GameRun.h"

namespace vn::e2e {
namespace {

// The last block of the gradient is the hue the menu picks: Ember, then Sea.
const sf::Color EMBER(255, 128, 64);
const sf::Color SEA(64, 192, 255);
// The lantern's flame, a colour of a cell of its sprite file's palette.
const sf::Color FLAME(255, 136, 0);

/// A solid block holds many pixels of exactly its colour.
const int MIN_PIXELS = 50;

int pixelsOf(const Screen &screen, sf::Color color) {
  const sf::Image &picture = screen.getPicture();
  int count = 0;
  for (unsigned int y = 0; y < picture.getSize().y; y++) {
    for (unsigned int x = 0; x < picture.getSize().x; x++) {
      count += picture.getPixel(x, y) == color;
    }
  }
  return count;
}

std::function<bool(const Screen &)> showsRgb(sf::Color color) {
  return [color](const Screen &screen) { return pixelsOf(screen, color) >= MIN_PIXELS; };
}

class ColorsExample : public GameRun {
protected:
  ColorsExample() : GameRun(VN_COLORS_PATH) {}
};

TEST_F(ColorsExample, DrawsRgbColorsThatTheArrowsChangeAndQEndsIt) {
  launch();

  const std::optional<Screen> first = waitFor(showsRgb(EMBER));
  ASSERT_TRUE(first) << lastScreen().describe() << errors();
  EXPECT_GE(pixelsOf(*first, FLAME), MIN_PIXELS) << "the lantern's cell colours";
  EXPECT_EQ(pixelsOf(*first, SEA), 0);
  keepPicture(*first, "colors-example");
  pressKey("Down");
  ASSERT_TRUE(waitFor(showsRgb(SEA))) << lastScreen().describe();
  EXPECT_EQ(pixelsOf(lastScreen(), EMBER), 0);
  pressKey("q");
  expectCleanEnd();
}

} // namespace
} // namespace vn::e2e

#endif
