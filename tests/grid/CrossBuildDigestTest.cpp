/*
 * Feeds seeded results of the grid code into a running 64-bit hash, one per test, and compares its
 * hex digits with a constant. Order is part of the result: adding, dropping or swapping a random
 * draw or an add() changes the digest even if the grid code stays the same. Three tests start from
 * cave(), so a change in makeCave() shows in GeneratedMaps, FieldsOfView and PathsAndDijkstraMaps
 * at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "vantrel/grid/Caves.h"
#include "vantrel/grid/Dice.h"
#include "vantrel/grid/DijkstraMap.h"
#include "vantrel/grid/FieldOfView.h"
#include "vantrel/grid/GridLine.h"
#include "vantrel/grid/Mazes.h"
#include "vantrel/grid/Noise.h"
#include "vantrel/grid/PathFinder.h"
#include "vantrel/grid/Random.h"
#include "vantrel/grid/Rooms.h"

// The same seeds must give the same bytes in every build: the desktop's
// compiler and C library, and emscripten's under Node. Each test digests what
// one part computes from fixed seeds and compares it with the digest checked
// in here, which both builds must match. A change that alters a result on
// purpose changes the digest: update it from the failure's message, in both
// builds alike.

namespace vn {
namespace {

/// FNV-1a over 64 bits of everything added, numbers by their bytes in
/// little-endian order, floats by their bits.
class Digest {
public:
  // Takes the lowest `bytes` bytes by shifting, not by reading memory, so the machine's byte order
  // has no effect: 0x0102 with 2 bytes mixes in 0x02, then 0x01. The product wraps modulo 2^64,
  // which is well defined for unsigned numbers.
  void add(std::uint64_t value, int bytes = 8) {
    for (int i = 0; i < bytes; i++) {
      hash = (hash ^ ((value >> (8 * i)) & 0xFF)) * 1099511628211ULL;
    }
  }
  // Going through the unsigned 32-bit type keeps a negative number at four bytes: -1 goes in as
  // 0xFF four times, with no sign bits above them.
  void add(int value) { add(static_cast<std::uint32_t>(value), 4); }
  void add(std::uint32_t value) { add(static_cast<std::uint64_t>(value), 4); }
  // Hashing bits is stricter than ==: 0.0f and -0.0f compare equal but give different digests.
  void add(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    add(bits);
  }
  void add(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    add(bits);
  }
  void add(GridPoint cell) {
    add(cell.x);
    add(cell.y);
  }
  void add(const GridMap &map) {
    // The size goes in first, so a 2 x 3 and a 3 x 2 map with the same run of cells still differ.
    add(map.getWidth());
    add(map.getHeight());
    for (int y = 0; y < map.getHeight(); y++) {
      for (int x = 0; x < map.getWidth(); x++) {
        add((map.isTransparent(x, y) ? 1 : 0) | (map.isWalkable(x, y) ? 2 : 0));
        add(map.getCost(x, y));
      }
    }
  }

  std::string hex() const {
    // Sixteen digits and the closing zero need 17 characters. The zero padding keeps the length
    // fixed, as the constants in the tests have it.
    char text[19];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
  }

private:
  std::uint64_t hash = 14695981039346656037ULL;
};

/// Seeded walkable cells of a map.
std::vector<GridPoint> walkableCells(const GridMap &map, unsigned seed, int count) {
  // Draws cells until `count` of them are walkable, so the map must have at least one walkable
  // cell or the loop never ends. The same cell may come up twice.
  Random random(seed);
  std::vector<GridPoint> cells;
  while (static_cast<int>(cells.size()) < count) {
    // Braces evaluate their items from left to right, so x is drawn before y in every compiler; as
    // arguments of an ordinary function call the order would be open.
    const GridPoint cell{static_cast<int>(random.below(map.getWidth())),
                         static_cast<int>(random.below(map.getHeight()))};
    if (map.isWalkable(cell.x, cell.y)) {
      cells.push_back(cell);
    }
  }
  return cells;
}

GridMap cave() {
  Random random(1);
  return makeCave(80, 50, random);
}

TEST(CrossBuildDigestTest, RandomSequences) {
  Random random(2026);
  Digest digest;
  for (int i = 0; i < 256; i++) {
    digest.add(random.next());
    digest.add(random.below(7));
    digest.add(random.range(-1000, 1000));
    digest.add(random.real());
    digest.add(random.real(-2.0, 3.0));
  }
  for (int i = 0; i < 64; i++) {
    digest.add(random.choose({1, 0, 2.5, 0.25}));
    digest.add(Dice::parse("3d6+2")->roll(random));
  }
  std::vector<int> order(100);
  std::iota(order.begin(), order.end(), 0);
  random.shuffle(order);
  for (int item : order) {
    digest.add(item);
  }
  EXPECT_EQ(digest.hex(), "118cc6f49ca5836f");
}

TEST(CrossBuildDigestTest, GeneratedMaps) {
  Digest digest;
  // One digest covers all three maps, so a mismatch here does not tell which generator changed.
  // Each has a Random of its own, so the draws of one do not shift the next.
  digest.add(cave());
  Random rooms(2);
  digest.add(makeRooms(80, 50, rooms));
  Random maze(3);
  digest.add(makeMaze(41, 25, maze));
  EXPECT_EQ(digest.hex(), "50a988958e53676f");
}

TEST(CrossBuildDigestTest, FieldsOfView) {
  const GridMap map = cave();
  Digest digest;
  for (DiagonalWalls rule : {DiagonalWalls::LET_SIGHT_THROUGH, DiagonalWalls::BLOCK_SIGHT}) {
    // One view serves all eight viewers and both radii of a rule, so the remembered bits pile up
    // and the digest covers that as well as each single view.
    FieldOfView view;
    view.setDiagonalWalls(rule);
    for (GridPoint viewer : walkableCells(map, 4, 8)) {
      for (int radius : {8, FieldOfView::NO_RADIUS}) {
        ASSERT_EQ(view.compute(map, viewer, radius), 0);
        for (int y = 0; y < map.getHeight(); y++) {
          for (int x = 0; x < map.getWidth(); x++) {
            digest.add((view.isVisible(x, y) ? 1 : 0) | (view.isRemembered(x, y) ? 2 : 0));
          }
        }
      }
    }
  }
  EXPECT_EQ(digest.hex(), "d728620b0b920325");
}

TEST(CrossBuildDigestTest, PathsAndDijkstraMaps) {
  GridMap map = cave();
  Random costs(5);
  for (int y = 0; y < map.getHeight(); y += 3) {
    for (int x = 0; x < map.getWidth(); x++) {
      map.setCost(x, y, static_cast<float>(costs.real(0.5, 3.0)));
    }
  }
  const std::vector<GridPoint> cells = walkableCells(map, 6, 17);
  Digest digest;
  PathFinder finder;
  // Seventeen cells give sixteen paths, each starting where the one before was to end.
  for (std::size_t i = 0; i + 1 < cells.size(); i++) {
    const Path path = finder.find(map, cells[i], cells[i + 1]);
    // The status goes in as its number, so reordering the enumerators changes the digest although
    // no path does.
    digest.add(static_cast<int>(path.status));
    digest.add(path.cost);
    for (GridPoint cell : path.cells) {
      digest.add(cell);
    }
  }
  DijkstraMap distances;
  ASSERT_EQ(distances.compute(map, {cells[0], cells[1]}), 0);
  DijkstraMap flee;
  // Uses a fresh cave() with its own costs, not the map repriced above. Both have the same size,
  // so one loop can read both results.
  ASSERT_EQ(flee.computeFlee(cave(), {cells[2]}), 0);
  for (int y = 0; y < map.getHeight(); y++) {
    for (int x = 0; x < map.getWidth(); x++) {
      digest.add(distances.getValue({x, y}));
      digest.add(flee.getValue({x, y}));
    }
  }
  EXPECT_EQ(digest.hex(), "14f5d36bc17bd6d3");
}

TEST(CrossBuildDigestTest, NoiseAndLines) {
  Random random(7);
  const Noise noise(random);
  Digest digest;
  for (int y = -32; y < 32; y++) {
    for (int x = -32; x < 32; x++) {
      digest.add(noise.at(static_cast<float>(x) * 0.13f, static_cast<float>(y) * 0.11f));
      digest.add(noise.octaves(static_cast<float>(x) * 0.05f, static_cast<float>(y) * 0.07f, 5));
    }
  }
  for (int i = 0; i < 64; i++) {
    const GridPoint from{random.range(-50, 50), random.range(-50, 50)};
    const GridPoint to{random.range(-50, 50), random.range(-50, 50)};
    for (GridPoint cell : gridLine(from, to)) {
      digest.add(cell);
    }
  }
  EXPECT_EQ(digest.hex(), "0462927a711ee853");
}

} // namespace
} // namespace vn
