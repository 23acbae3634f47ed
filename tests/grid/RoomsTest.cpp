/*
 * Tests the room generator by properties that hold for any seed: floors joined, edge of rock,
 * enough separate rooms. Rooms are counted by shrinking the floors until narrow corridors vanish
 * and flood filling what remains. Repeatability, the smallest possible map and refused sizes are
 * checked separately.
 */
#include <string>

#include <gtest/gtest.h>

#include "FloorChecks.h"
#include "GridLogFixture.h"
#include "vantrel/grid/Rooms.h"

namespace vn {
namespace {

using RoomsTest = test::GridLogFixture;

/// The number of separate rooms: floors whose 3 x 3 block is all floor,
/// joined side by side, counted as regions.
int roomCount(const GridMap &map) {
  GridMap cores(map.getWidth(), map.getHeight());
  for (GridPoint cell : test::floorsOf(map)) {
    bool core = true;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        // A corridor one cell wide has rock in every such block and drops out, which parts the
        // rooms it joins. A 4 x 4 room keeps a 2 x 2 core.
        core = core && map.isWalkable(cell.x + dx, cell.y + dy);
      }
    }
    if (core) {
      cores.setCell(cell.x, cell.y, true, true);
    }
  }
  int regions = 0;
  std::vector<GridPoint> floors = test::floorsOf(cores);
  while (!floors.empty()) {
    std::vector<GridPoint> pending = {floors.front()};
    cores.setCell(floors.front().x, floors.front().y, false, false);
    while (!pending.empty()) {
      const GridPoint cell = pending.back();
      pending.pop_back();
      for (GridPoint next : {GridPoint{cell.x - 1, cell.y}, GridPoint{cell.x + 1, cell.y},
                             GridPoint{cell.x, cell.y - 1}, GridPoint{cell.x, cell.y + 1}}) {
        if (cores.isWalkable(next.x, next.y)) {
          // Cleared when queued, not when taken, so no cell is queued twice.
          cores.setCell(next.x, next.y, false, false);
          pending.push_back(next);
        }
      }
    }
    regions++;
    floors = test::floorsOf(cores);
  }
  return regions;
}

TEST_F(RoomsTest, EverySeedGivesRoomsJoinedByCorridorsInsideRock) {
  for (unsigned seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random(seed);
    const GridMap rooms = makeRooms(80, 50, random);
    ASSERT_EQ(80, rooms.getWidth());
    EXPECT_TRUE(test::floorsAreJoined(rooms));
    EXPECT_TRUE(test::edgeIsRock(rooms));
    // 80 x 50 splits into parts of at most 11 cells a side: at least 8 x 5 of them.
    EXPECT_GE(roomCount(rooms), 20);
  }
}

TEST_F(RoomsTest, TheSameSeedGivesTheSameRooms) {
  // Two generators start from seed 5, so the comparison does not depend on what the first call
  // does to its own.
  Random first(5), again(5), other(6);
  const GridMap rooms = makeRooms(60, 40, first);
  EXPECT_TRUE(rooms == makeRooms(60, 40, again));
  EXPECT_TRUE(rooms != makeRooms(60, 40, other));
}

TEST_F(RoomsTest, OneRoomWhenTheMapHoldsOnlyOne) {
  Random random(2);
  // With one cell of rock on each side, 6 x 6 leaves exactly 4 x 4, or 16 floors.
  const GridMap one = makeRooms(6, 6, random, {4, 4});
  EXPECT_EQ(16u, test::floorsOf(one).size());
  EXPECT_TRUE(test::edgeIsRock(one));
}

TEST_F(RoomsTest, RefusesMapsTooSmallForARoomAndShapesOutOfRange) {
  Random random(1);
  // A refusal is a map of width 0. Rooms of at least 4 need 4 + 2 = 6 cells a side, so 5 is just
  // too small.
  EXPECT_EQ(0, makeRooms(5, 40, random, {4, 8}).getWidth());
  EXPECT_EQ(0, makeRooms(40, 40, random, {0, 8}).getWidth());
  EXPECT_EQ(0, makeRooms(40, 40, random, {6, 5}).getWidth());
  EXPECT_TRUE(test::logContains("makeRooms(): size 5 x 40 refused, each side must be at least 6"));
  EXPECT_TRUE(test::logContains("makeRooms(): rooms from 6 to 5 cells a side refused"));
}

} // namespace
} // namespace vn
