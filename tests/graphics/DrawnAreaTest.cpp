/*
 * Checks which whole pixels a box shares with the rectangles a DrawnArea has recorded, and which
 * boxes reach its target at all. Each test calls reset before adding or asking, as reset both sets
 * the target's size and forgets earlier rectangles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vantrel/platform/desktop/DrawnArea.h"

namespace vn {
namespace {

const sf::Vector2u TARGET(200, 100);

TEST(DrawnAreaTest, TouchedBoundsHoldOnlyPixelsSharedWithWhatWasDrawn) {
  struct Case {
    const char *name;
    std::vector<sf::FloatRect> drawn;
    sf::FloatRect box;
    // Empty when no pixel is shared. In "overlapping corner", 5 to 15 meets 12.5 to 22.5 on each
    // axis; pixel 12 has its centre at 12.5, which counts, so pixels 12 to 14 are touched.
    sf::IntRect touched;
  };
  const Case cases[] = {
      {"nothing drawn", {}, {10, 10, 20, 20}, {}},
      // A pixel is only drawn when its centre is inside, so boxes that meet
      // within a pixel but share no whole pixel do not touch.
      {"side by side", {{0, 0, 10.4f, 10}}, {10.6f, 0, 5, 10}, {}},
      {"sharing a pixel column", {{0, 0, 10.6f, 10}}, {10.4f, 0, 5, 10}, {10, 0, 1, 10}},
      {"overlapping corner", {{5, 5, 10, 10}}, {12.5f, 12.5f, 10, 10}, {12, 12, 3, 3}},
      {"two pieces give their bounds",
       {{0, 0, 3, 3}, {20, 20, 3, 3}},
       {1, 1, 20, 20},
       {1, 1, 20, 20}},
      // Boxes reach over bucket borders (every 32 pixels) and are still found.
      {"across buckets", {{30, 30, 4, 4}}, {33, 33, 10, 10}, {33, 33, 1, 1}},
      {"found from a far bucket", {{0, 0, 150, 90}}, {140, 80, 2, 2}, {140, 80, 2, 2}},
      {"cut to the target", {{-50, -50, 60, 60}}, {-10, -10, 15, 15}, {0, 0, 5, 5}},
      {"wholly outside", {{-50, -50, 10, 10}}, {-45, -45, 5, 5}, {}},
  };
  for (const Case &c : cases) {
    DrawnArea area;
    area.reset(TARGET);
    for (const sf::FloatRect &drawn : c.drawn) {
      area.add(drawn);
    }
    EXPECT_EQ(area.touchedBounds(c.box), c.touched) << c.name;
  }
}

TEST(DrawnAreaTest, ResetForgetsEverythingAndTakesTheNewSize) {
  DrawnArea area;
  area.reset(TARGET);
  area.add({0, 0, 50, 50});
  area.reset(TARGET);
  EXPECT_EQ(area.touchedBounds({0, 0, 50, 50}), sf::IntRect());

  // This rectangle lies wholly outside the earlier 200 by 100 target, so finding it shows that the
  // new size applies.
  area.reset(sf::Vector2u(400, 300));
  area.add({350, 250, 10, 10});
  EXPECT_EQ(area.touchedBounds({0, 0, 400, 300}), sf::IntRect(350, 250, 10, 10));
}

TEST(DrawnAreaTest, KnowsWhatLiesOnTheTarget) {
  DrawnArea area;
  area.reset(TARGET);
  EXPECT_TRUE(area.isOnTarget({-5, -5, 6, 6}));
  // The box starts exactly on the centre of the last pixel, (199, 99), and still counts.
  EXPECT_TRUE(area.isOnTarget({199.5f, 99.5f, 10, 10}));
  EXPECT_FALSE(area.isOnTarget({-5, -5, 5, 5}));
  EXPECT_FALSE(area.isOnTarget({200, 0, 10, 10}));
  EXPECT_FALSE(area.isOnTarget({1e9f, 1e9f, 10, 10}));
}

} // namespace
} // namespace vn
