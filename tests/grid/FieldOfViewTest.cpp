/*
 * Computes fields of view on drawn, open and seeded maps and compares them with expected pictures,
 * with the radius formula and with a separate line-of-sight rule. Most checks run under both rules
 * for walls that touch only at their corners. Visible cells belong to the last compute(), while
 * remembered cells build up over calls until forget() or a map of another size. The closing tests
 * compute the view from each floor of a map, then check that walls beside seen floors show and, on
 * the seeded maps, that sight runs both ways.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FloorChecks.h"
#include "GridLogFixture.h"
#include "MapPictures.h"
#include "SightReference.h"
#include "vantrel/grid/Caves.h"
#include "vantrel/grid/FieldOfView.h"
#include "vantrel/grid/Rooms.h"

namespace vn {
namespace {

using test::mapFromPicture;
using test::picturePoint;
using test::viewPicture;

using Picture = std::vector<std::string>;

const DiagonalWalls BOTH_RULES[] = {DiagonalWalls::LET_SIGHT_THROUGH, DiagonalWalls::BLOCK_SIGHT};

Picture viewFrom(const Picture &picture, int radius = FieldOfView::NO_RADIUS,
                 DiagonalWalls rule = DiagonalWalls::LET_SIGHT_THROUGH) {
  const GridMap map = mapFromPicture(picture);
  FieldOfView view;
  view.setDiagonalWalls(rule);
  // This has to be EXPECT_EQ: the ASSERT macros return without a value, which does not compile in
  // a function that returns a Picture.
  EXPECT_EQ(0, view.compute(map, picturePoint(picture), radius));
  return viewPicture(map, view, picturePoint(picture));
}

const char *ruleName(DiagonalWalls rule) {
  return rule == DiagonalWalls::BLOCK_SIGHT ? "BLOCK_SIGHT" : "LET_SIGHT_THROUGH";
}

TEST(FieldOfViewTest, ShowsEveryWallOfARoomAndAWideningShadowBehindAPillar) {
  const Picture room = {
      "###################", //
      "#.................#", //
      "#.................#", //
      "#.................#", //
      "#........#........#", //
      "#.................#", //
      "#........@........#", //
      "#.................#", //
      "###################", //
  };
  // The pillar stands two rows above the viewer. A line to the cell one column aside and five rows
  // up passes the pillar's row 0.4 of a cell off its centre, inside the half cell it fills, so
  // that cell is dark. At four rows up the line passes at 0.5, just touching the edge, and the
  // cell is seen. Hence a shadow one cell wide that grows to three.
  const Picture seen = {
      "########   ########", //
      "#.......   .......#", //
      "#........ ........#", //
      "#........ ........#", //
      "#........#........#", //
      "#.................#", //
      "#........@........#", //
      "#.................#", //
      "###################", //
  };
  for (DiagonalWalls rule : BOTH_RULES) {
    SCOPED_TRACE(ruleName(rule));
    EXPECT_EQ(seen, viewFrom(room, FieldOfView::NO_RADIUS, rule));
  }
}

TEST(FieldOfViewTest, FromAnyFloorOfARoomEveryWallOfItShowsWithoutGaps) {
  // Long and thin, so that walls far along are seen at grazing angles.
  const int width = 41, height = 6;
  GridMap room(width, height);
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      room.setCell(x, y, true, true);
    }
  }
  for (DiagonalWalls rule : BOTH_RULES) {
    FieldOfView view;
    view.setDiagonalWalls(rule);
    for (GridPoint viewer : test::floorsOf(room)) {
      ASSERT_EQ(0, view.compute(room, viewer));
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          // The assertion stops at the first dark cell; with 156 viewers and 246 cells, one wrong
          // slope could otherwise print thousands of failures.
          ASSERT_TRUE(view.isVisible(x, y)) << ruleName(rule) << " from (" << viewer.x << ", "
                                            << viewer.y << "): (" << x << ", " << y << ")";
        }
      }
    }
  }
}

TEST(FieldOfViewTest, ADiagonalWallHidesWhatIsBehindItOnlyWhenItsCornersBlock) {
  const Picture field = {
      "####################", //
      "#..................#", //
      "#.........#........#", //
      "#........#.........#", //
      "#.......#..........#", //
      "#......#...........#", //
      "#.....#............#", //
      "#..@.#.............#", //
      "#...#..............#", //
      "####################", //
  };
  // The walls under the floors seen through the corners show too: each
  // shares a side with a seen floor, though no line reaches it.
  const Picture through = {
      "#############       ", //
      "#..........         ", //
      "#.........#         ", //
      "#........#          ", //
      "#.......#           ", //
      "#......#            ", //
      "#.....#             ", //
      "#..@.#              ", //
      "#...#...            ", //
      "##########          ", //
  };
  // Differs from the picture above only in the two lowest rows. Sight slips between the walls (5,
  // 7) and (4, 8) to the floors (5, 8) to (7, 8) and to the walls (5, 9) to (9, 9); with corners
  // closed, all of these are dark.
  const Picture blocked = {
      "#############       ", //
      "#..........         ", //
      "#.........#         ", //
      "#........#          ", //
      "#.......#           ", //
      "#......#            ", //
      "#.....#             ", //
      "#..@.#              ", //
      "#...#               ", //
      "#####               ", //
  };
  EXPECT_EQ(through, viewFrom(field));
  EXPECT_EQ(blocked, viewFrom(field, FieldOfView::NO_RADIUS, DiagonalWalls::BLOCK_SIGHT));
}

TEST(FieldOfViewTest, ALongDiagonalWallHidesEveryFloorBehindItFromEveryFloorBeforeItWhenClosed) {
  const int side = 40;
  for (bool rising : {true, false}) {
    SCOPED_TRACE(rising ? "rising wall" : "falling wall");
    // One cell thick, its cells touching only at their corners.
    auto beyond = [&](int x, int y) { return rising ? x + y > side - 1 : x > y; };
    GridMap field(side, side);
    field.clear(true, true);
    for (int i = 0; i < side; ++i) {
      // The rising wall runs from (39, 0) to (0, 39), where x + y is 39, and the falling one along
      // x = y. Both match the strict comparisons in beyond(), which leave 780 floors on each side.
      field.setCell(rising ? side - 1 - i : i, i, false, false);
    }
    long seen_through = 0;
    for (DiagonalWalls rule : BOTH_RULES) {
      FieldOfView view;
      view.setDiagonalWalls(rule);
      for (GridPoint viewer : test::floorsOf(field)) {
        // Only floors before the wall act as viewers, so each pair across the wall is looked at in
        // one direction.
        if (beyond(viewer.x, viewer.y)) {
          continue;
        }
        ASSERT_EQ(0, view.compute(field, viewer));
        for (GridPoint cell : test::floorsOf(field)) {
          if (beyond(cell.x, cell.y) && view.isVisible(cell.x, cell.y)) {
            // Only pairs seen across the wall get here, so under BLOCK_SIGHT the first of them
            // ends the test. The count below therefore comes from LET_SIGHT_THROUGH alone, out of
            // 780 * 780 = 608400 pairs.
            ASSERT_EQ(DiagonalWalls::LET_SIGHT_THROUGH, rule)
                << "(" << cell.x << ", " << cell.y << ") seen from (" << viewer.x << ", "
                << viewer.y << ")";
            seen_through++;
          }
        }
      }
    }
    // As published, sight slips through the corners in great numbers.
    EXPECT_GT(seen_through, 10000);
  }
}

TEST(FieldOfViewTest, BetweenTwoWallsBesideTheViewerTheDiagonalIsDarkOnlyWhenCornersBlock) {
  const Picture corner = {
      "#####", //
      "#.#.#", //
      "#.@##", //
      "#...#", //
      "#####", //
  };
  // The floor (3, 1) can be reached only between the walls (2, 1) and (3, 2). When that corner
  // blocks, it goes dark and takes the walls (3, 0), (4, 0) and (4, 1) with it, as no other seen
  // floor lies beside them.
  EXPECT_EQ(Picture({"## ##", "#.#.#", "#.@# ", "#...#", "#####"}), viewFrom(corner));
  EXPECT_EQ(Picture({"##   ", "#.#  ", "#.@# ", "#...#", "#####"}),
            viewFrom(corner, FieldOfView::NO_RADIUS, DiagonalWalls::BLOCK_SIGHT));
}

TEST(FieldOfViewTest, RadiusLightsTheCellsWhoseCentreIsWithinRadiusAndAHalf) {
  struct Row {
    int radius;
    int dx, dy;
    bool lit;
  };
  // A cell is lit when dx^2 + dy^2 <= radius^2 + radius. That is the square of radius + 0.5
  // without its 0.25, which whole numbers can never make up. For radius 8 the limit is 72: (-6,
  // -6) gives exactly 72 and is lit, (7, 5) gives 74 and is dark.
  const std::vector<Row> rows = {
      {0, 0, 0, true},  {0, 1, 0, false}, {1, 1, 0, true},   {1, 1, 1, true},   {1, 2, 0, false},
      {2, 2, 1, true},  {2, 2, 2, false}, {2, 0, -2, true},  {3, 3, 1, true},   {3, 2, 2, true},
      {3, 3, 2, false}, {8, 8, 0, true},  {8, 8, 2, true},   {8, 8, 3, false},  {8, -6, -6, true},
      {8, 7, 5, false}, {8, 0, 9, false}, {20, 0, 20, true}, {20, 4, 20, true}, {20, 5, 20, false},
  };
  GridMap open(61, 61);
  open.clear(true, true);
  // From the middle of 61 x 61 there are 30 cells each way, so even the offsets of 20 stay on the
  // map and a dark cell is dark because of the radius.
  const GridPoint viewer{30, 30};
  FieldOfView view;
  for (const Row &row : rows) {
    SCOPED_TRACE("radius " + std::to_string(row.radius) + " at (" + std::to_string(row.dx) + ", " +
                 std::to_string(row.dy) + ")");
    ASSERT_EQ(0, view.compute(open, viewer, row.radius));
    EXPECT_EQ(row.lit, view.isVisible(viewer.x + row.dx, viewer.y + row.dy));
  }
}

TEST(FieldOfViewTest, ARadiusBeyondTheMapsLongerSideLightsByTheRadiusStill) {
  GridMap open(20, 16);
  open.clear(true, true);
  FieldOfView view;
  // Cutting the radius down to the longer side, 20, would break this: the limit would become 20^2
  // + 20 = 420, and the corner at 425 would go dark.
  ASSERT_EQ(0, view.compute(open, {3, 2}, 23));
  EXPECT_TRUE(view.isVisible(19, 15)); // 16^2 + 13^2 = 425 <= 23^2 + 23
  // The opposite shortcut, treating a radius as long as the longer side as unlimited, would
  // wrongly light this corner.
  ASSERT_EQ(0, view.compute(open, {0, 0}, 20));
  EXPECT_FALSE(view.isVisible(19, 15)); // 19^2 + 15^2 = 586 > 20^2 + 20
}

TEST(FieldOfViewTest, SeesAlongTheLongestSideAMapMayHave) {
  // The slopes' whole-number arithmetic at its largest (the sanitizer build
  // reports any overflow).
  GridMap strip(GridMap::MAX_SIDE, 3);
  strip.clear(true, true);
  FieldOfView view;
  ASSERT_EQ(0, view.compute(strip, {0, 1}));
  EXPECT_TRUE(view.isVisible(GridMap::MAX_SIDE - 1, 1));
  EXPECT_TRUE(view.isVisible(GridMap::MAX_SIDE - 1, 0));
  // The same strip from its other end, now with a radius as large as the side, so that its square
  // is tried at full size too. The far corner is MAX_SIDE - 1 across and 2 up, just within reach.
  ASSERT_EQ(0, view.compute(strip, {GridMap::MAX_SIDE - 1, 2}, GridMap::MAX_SIDE));
  EXPECT_TRUE(view.isVisible(0, 0));
}

TEST(FieldOfViewTest, RadiusLeavesWallsBeyondItDark) {
  const Picture corridor = {"##########", "#@.......#", "##########"};
  // Radius 2 allows a squared distance of 6. The wall (3, 0) is at 4 + 1 = 5 and shows; the next
  // one, (4, 0), is at 9 + 1 = 10 and stays dark, as does the floor (4, 1) at 9.
  EXPECT_EQ(Picture({"####      ", "#@..      ", "####      "}), viewFrom(corridor, 2));
  EXPECT_EQ(Picture({"          ", " @        ", "          "}), viewFrom(corridor, 0));
}

TEST(FieldOfViewTest, SeesToTheEdgesOfAMapWithoutWalls) {
  for (GridPoint viewer : std::vector<GridPoint>{{0, 0}, {6, 0}, {0, 3}, {6, 3}, {2, 1}}) {
    GridMap open(7, 4);
    open.clear(true, true);
    FieldOfView view;
    ASSERT_EQ(0, view.compute(open, viewer));
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 7; ++x) {
        EXPECT_TRUE(view.isVisible(x, y)) << x << ", " << y;
      }
    }
    // Asking about cells off the map is allowed and answers false; wallsBesideSeenFloorsShow()
    // below relies on it at the map's edge.
    EXPECT_FALSE(view.isVisible(-1, 0));
    EXPECT_FALSE(view.isVisible(7, 3));
  }
  GridMap one(1, 1);
  FieldOfView view;
  // A single cell leaves nothing around the viewer to scan, yet the viewer's own cell must count
  // as visible.
  ASSERT_EQ(0, view.compute(one, {0, 0}));
  EXPECT_TRUE(view.isVisible(0, 0));
}

using FieldOfViewRefusalTest = test::GridLogFixture;

TEST_F(FieldOfViewRefusalTest, RefusesAViewerOutsideAndANegativeRadiusKeepingTheLastView) {
  const GridMap map = mapFromPicture({"#####", "#@..#", "#####"});
  FieldOfView view;
  ASSERT_EQ(0, view.compute(map, {1, 1}, 1));
  // Taken before the refused calls, so the comparison after them shows that compute() checks its
  // arguments before it touches the view. DijkstraMap behaves differently and drops its result on
  // a refusal.
  const Picture before = viewPicture(map, view, {1, 1});
  EXPECT_EQ(-1, view.compute(map, {5, 1}));
  EXPECT_EQ(-1, view.compute(map, {1, -1}, 3));
  EXPECT_EQ(-1, view.compute(map, {2, 1}, -1));
  // A default map is 0 x 0, so no viewer can be inside it, not even (0, 0).
  EXPECT_EQ(-1, view.compute(GridMap(), {0, 0}));
  EXPECT_EQ(before, viewPicture(map, view, {1, 1}));
  EXPECT_TRUE(test::logContains("FieldOfView::compute(): viewer (5, 1) is outside the 5 x 3 map"));
  EXPECT_TRUE(test::logContains("FieldOfView::compute(): radius -1 refused, it is below 0"));
  EXPECT_TRUE(test::logContains("FieldOfView::compute(): viewer (0, 0) is outside the 0 x 0 map"));
}

TEST(FieldOfViewTest, RemembersWhatWasSeenUntilForgetOrAnotherMap) {
  const GridMap map = mapFromPicture({
      "###########", //
      "#....#....#", //
      "#.........#", //
      "###########", //
  });
  FieldOfView view;
  ASSERT_EQ(0, view.compute(map, {1, 1}, 2));
  ASSERT_EQ(0, view.compute(map, {9, 1}, 2));
  EXPECT_FALSE(view.isVisible(1, 1));
  EXPECT_TRUE(view.isRemembered(1, 1));
  EXPECT_TRUE(view.isRemembered(3, 2));
  EXPECT_TRUE(view.isVisible(9, 2) && view.isRemembered(9, 2));
  // The column of (5, 2) is four away from both viewers, a squared distance of at least 16 against
  // a limit of 6, so neither view reached it.
  EXPECT_FALSE(view.isRemembered(5, 2));

  // Clears the memory but not the current view: (9, 2) stays visible, and is remembered again only
  // after the next compute().
  view.forget();
  EXPECT_FALSE(view.isRemembered(1, 1));
  EXPECT_FALSE(view.isRemembered(9, 2));
  EXPECT_TRUE(view.isVisible(9, 2));
  ASSERT_EQ(0, view.compute(map, {9, 1}, 2));
  EXPECT_TRUE(view.isRemembered(9, 2));

  // One column wider than the map before, which is enough for compute() to take the new size and
  // start the memory afresh.
  GridMap other(12, 4);
  other.clear(true, true);
  ASSERT_EQ(0, view.compute(other, {0, 0}, 1));
  EXPECT_EQ(12, view.getWidth());
  EXPECT_FALSE(view.isRemembered(9, 2));
  EXPECT_TRUE(view.isRemembered(1, 1));
}

TEST_F(FieldOfViewRefusalTest, RestoresRememberedCellsAsASavedGameReadThem) {
  const GridMap map = mapFromPicture({
      "###########", //
      "#....#....#", //
      "#.##......#", //
      "###########", //
  });
  FieldOfView played;
  ASSERT_EQ(0, played.compute(map, {1, 1}, 3));
  // The second view makes the first one's cells remembered but no longer visible, which is the
  // state a saved game has to bring back.
  ASSERT_EQ(0, played.compute(map, {8, 2}, 2));
  std::vector<GridPoint> saved;
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      if (played.isRemembered(x, y)) {
        saved.push_back({x, y});
      }
    }
  }
  ASSERT_FALSE(saved.empty());

  FieldOfView loaded;
  // No compute() comes first: remember() gives the empty view the map's size on its first call,
  // and later calls with the same map add to it.
  for (GridPoint cell : saved) {
    ASSERT_EQ(0, loaded.remember(map, cell));
  }
  EXPECT_EQ(map.getWidth(), loaded.getWidth());
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      EXPECT_EQ(played.isRemembered(x, y), loaded.isRemembered(x, y)) << x << ", " << y;
      // Restored cells count as remembered only; nothing is visible until compute() runs.
      EXPECT_FALSE(loaded.isVisible(x, y)) << x << ", " << y;
    }
  }
  // The next view adds to what was restored.
  ASSERT_EQ(0, loaded.compute(map, {8, 2}, 2));
  // Seven columns from the viewer and far beyond radius 2, so this cell can only come from the
  // restored memory.
  EXPECT_TRUE(loaded.isRemembered(1, 1));
  EXPECT_TRUE(loaded.isVisible(8, 1));

  // Column 11 is one past the last of 11 columns. The refusal must leave the restored cells as
  // they are.
  EXPECT_EQ(-1, loaded.remember(map, {11, 0}));
  EXPECT_TRUE(test::logContains("FieldOfView::remember(): cell (11, 0) is outside the 11 x 4 map"));
  EXPECT_TRUE(loaded.isRemembered(1, 1));
  // Restoring onto a map of another size starts from nothing remembered.
  GridMap other(5, 5);
  ASSERT_EQ(0, loaded.remember(other, {4, 4}));
  EXPECT_TRUE(loaded.isRemembered(4, 4));
  EXPECT_FALSE(loaded.isRemembered(1, 1));
}

/// Whether every wall within `radius` of the viewer that shares a side with a
/// floor seen in the last view is seen too.
::testing::AssertionResult wallsBesideSeenFloorsShow(const GridMap &map, const FieldOfView &view,
                                                     GridPoint viewer, int radius) {
  // The radius is widened before it is multiplied, so its square cannot overflow an int. For
  // NO_RADIUS the limit is worked out but never used.
  const long long limit = static_cast<long long>(radius) * radius + radius;
  const GridPoint sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      const long long dx = x - viewer.x, dy = y - viewer.y;
      // Only walls that are dark although the radius would allow them go on to the check of their
      // neighbours.
      if (map.isTransparent(x, y) || view.isVisible(x, y) ||
          (radius != FieldOfView::NO_RADIUS && dx * dx + dy * dy > limit)) {
        continue;
      }
      for (GridPoint side : sides) {
        // At the map's edge a neighbour may lie outside; isVisible() is false there, so it cannot
        // cause a failure.
        if (map.isTransparent(x + side.x, y + side.y) && view.isVisible(x + side.x, y + side.y)) {
          return ::testing::AssertionFailure()
                 << "wall (" << x << ", " << y << ") beside seen floor (" << x + side.x << ", "
                 << y + side.y << ") is dark, viewer (" << viewer.x << ", " << viewer.y << ")";
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

/// Every floor's view on `map`, with the walls beside its seen floors
/// checked, then each pair of floors within `radius`
/// of each other checked for symmetry and against the line rule (each pair
/// once: the rule is symmetric, which the check of both views tests).
void expectSymmetricAsTheLinesSayAndWallsShown(const GridMap &map, int radius, DiagonalWalls rule) {
  std::vector<GridPoint> floors;
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      if (map.isTransparent(x, y)) {
        floors.push_back({x, y});
      }
    }
  }
  const int cells = map.getWidth() * map.getHeight();
  // A table with one row per viewing floor and one column per map cell. The entry i * cells +
  // indexOf(x, y) tells whether floors[i] sees (x, y).
  std::vector<bool> sees(floors.size() * cells);
  FieldOfView view;
  view.setDiagonalWalls(rule);
  // Every view has to be stored before pairs are compared, since checking a pair needs the view
  // from both of its ends.
  for (std::size_t i = 0; i < floors.size(); ++i) {
    // A failed assertion leaves only this function, so the calling test goes on with its next map,
    // rule or radius.
    ASSERT_EQ(0, view.compute(map, floors[i], radius));
    ASSERT_TRUE(wallsBesideSeenFloorsShow(map, view, floors[i], radius));
    for (int y = 0; y < map.getHeight(); ++y) {
      for (int x = 0; x < map.getWidth(); ++x) {
        sees[i * cells + map.indexOf(x, y)] = view.isVisible(x, y);
      }
    }
  }
  const long long limit = static_cast<long long>(radius) * radius + radius;
  int faults = 0;
  // Stops after five mismatched pairs; one wrong rule could otherwise report thousands of them.
  for (std::size_t a = 0; a < floors.size() && faults < 5; ++a) {
    for (std::size_t b = a + 1; b < floors.size() && faults < 5; ++b) {
      const GridPoint from = floors[a], to = floors[b];
      const long long dx = to.x - from.x, dy = to.y - from.y;
      // Pairs beyond the radius must be dark both ways. They skip the line rule, which takes no
      // radius and might call them visible.
      if (radius != FieldOfView::NO_RADIUS && dx * dx + dy * dy > limit) {
        EXPECT_FALSE(sees[a * cells + map.indexOf(to.x, to.y)]);
        EXPECT_FALSE(sees[b * cells + map.indexOf(from.x, from.y)]);
        continue;
      }
      const bool forth = sees[a * cells + map.indexOf(to.x, to.y)];
      const bool back = sees[b * cells + map.indexOf(from.x, from.y)];
      const bool line = test::seesAlongTheLine(map, from, to, rule);
      // All three answers must agree. Comparing only the two views would miss a rule that is wrong
      // in the same way from both ends.
      if (forth != back || forth != line) {
        ADD_FAILURE() << "(" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y
                      << "): seen " << forth << ", seen back " << back << ", line " << line;
        faults++;
      }
    }
  }
}

/// Seeded maps of every kind the field of view meets: open fields with
/// pillars, fields dense with walls, caves and rooms.
std::vector<std::pair<std::string, GridMap>> seededMaps() {
  std::vector<std::pair<std::string, GridMap>> maps;
  for (unsigned seed = 1; seed <= 3; ++seed) {
    const std::string name = " seed " + std::to_string(seed);
    maps.emplace_back("pillars" + name, test::scatteredWalls(26, 20, 0.08, seed));
    maps.emplace_back("scattered walls" + name, test::scatteredWalls(26, 20, 0.3, seed));
    maps.emplace_back("dense walls" + name, test::scatteredWalls(26, 20, 0.45, seed));
    Random random(seed);
    // The cave and then the rooms draw from one Random, so swapping these two lines, or a change
    // in how much makeCave() draws, gives other rooms.
    maps.emplace_back("cave" + name, makeCave(30, 22, random));
    maps.emplace_back("rooms" + name, makeRooms(30, 22, random, {3, 6}));
  }
  return maps;
}

TEST(FieldOfViewTest, IsSymmetricFollowsTheLinesAndShowsWallsBesideSeenFloorsOnSeededMaps) {
  const int radii[] = {1, 2, 3, 5, 8, FieldOfView::NO_RADIUS};
  for (const auto &named : seededMaps()) {
    for (DiagonalWalls rule : BOTH_RULES) {
      for (int radius : radii) {
        // The helper's messages name only cells, so the trace adds which of the 15 maps, 2 rules
        // and 6 radii was being checked.
        SCOPED_TRACE(named.first + ", " + ruleName(rule) + ", radius " + std::to_string(radius));
        expectSymmetricAsTheLinesSayAndWallsShown(named.second, radius, rule);
      }
    }
  }
}

TEST(FieldOfViewTest, ShowsWallsBesideSeenFloorsOnMapsOneOrTwoCellsWide) {
  // Where a row's first cell is its last, or its first and last are beside.
  const std::vector<Picture> maps = {
      {".", "#", ".", ".", "#", ".", "."}, {"#.", "..", ".#", "..", "##", ".."}, {".#..#.."}};
  // The pictures are 1 x 7, 2 x 6 and 7 x 1 cells, so a viewer here has no neighbour on at least
  // one side.
  for (const Picture &picture : maps) {
    const GridMap map = mapFromPicture(picture);
    for (DiagonalWalls rule : BOTH_RULES) {
      FieldOfView view;
      view.setDiagonalWalls(rule);
      for (GridPoint viewer : test::floorsOf(map)) {
        // Radius 1 allows a squared distance of 2, the eight cells around the viewer, so the wall
        // check is tried both right at the radius and without one.
        for (int radius : {1, FieldOfView::NO_RADIUS}) {
          ASSERT_EQ(0, view.compute(map, viewer, radius));
          ASSERT_TRUE(wallsBesideSeenFloorsShow(map, view, viewer, radius)) << ruleName(rule);
        }
      }
    }
  }
}

} // namespace
} // namespace vn
