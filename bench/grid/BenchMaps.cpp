/*
 * Builds the seeded maps, their libtcod copies and the pairs of cells that the grid benchmarks
 * share. Randomness comes from generators seeded with SEED inside the calls, so results repeat for
 * as long as the order of draws stays the same. Cells and pairs are found by rejection: drawn
 * again until they fit.
 */
#include "BenchMaps.h"

#include <cstdlib>

#include "vantrel/grid/Caves.h"
#include "vantrel/grid/DijkstraMap.h"
#include "vantrel/grid/Random.h"
#include "vantrel/grid/Rooms.h"

namespace vn::bench {

namespace {

const unsigned SEED = 2026;

GridMap openField(int width, int height, Random &random) {
  GridMap map(width, height);
  map.clear(true, true);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      if (random.below(20) == 0) {
        map.setCell(x, y, false, false);
      }
    }
  }
  return map;
}

// Draws until a walkable cell turns up, so the map must have at least one or this never returns.
GridPoint randomWalkableCell(const GridMap &map, Random &random) {
  for (;;) {
    const GridPoint cell{static_cast<int>(random.below(map.getWidth())),
                         static_cast<int>(random.below(map.getHeight()))};
    if (map.isWalkable(cell.x, cell.y)) {
      return cell;
    }
  }
}

} // namespace

std::vector<BenchMap> benchMaps() {
  std::vector<BenchMap> maps;
  for (const auto &[width, height] : {std::pair{80, 50}, std::pair{200, 200}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // One generator feeds the three maps in turn, so a change in how one draws alters those after
    // it; seeding again for each size keeps the sizes independent.
    Random random(SEED);
    maps.push_back({"open " + size, openField(width, height, random)});
    maps.push_back({"cave " + size, makeCave(width, height, random)});
    maps.push_back({"rooms " + size, makeRooms(width, height, random)});
  }
  return maps;
}

TcodMap tcodMapOf(const GridMap &map) {
  TcodMap copy(TCOD_map_new(map.getWidth(), map.getHeight()), TCOD_map_delete);
  for (int y = 0; y < map.getHeight(); y++) {
    for (int x = 0; x < map.getWidth(); x++) {
      // Transparency goes before walkability here; both are bools, so swapping them would still
      // compile.
      TCOD_map_set_properties(copy.get(), x, y, map.isTransparent(x, y), map.isWalkable(x, y));
    }
  }
  return copy;
}

PathSettings walkingAsLibtcod() {
  PathSettings settings;
  settings.diagonal_cost = DIAGONAL_COST;
  settings.corners = CornerRule::PASS_BETWEEN_WALLS;
  return settings;
}

std::vector<std::pair<GridPoint, GridPoint>> farApartPairs(const GridMap &map, int count) {
  Random random(SEED);
  // The largest region holds most cells, so a random cell's region usually is it.
  DijkstraMap region;
  region.compute(map, {randomWalkableCell(map, random)});
  std::vector<std::pair<GridPoint, GridPoint>> pairs;
  while (static_cast<int>(pairs.size()) < count) {
    const GridPoint from = randomWalkableCell(map, random);
    const GridPoint to = randomWalkableCell(map, random);
    // Both cells being reachable from one root is what ties them to the same region. Only columns
    // count as distance: at width 80, x = 5 and x = 45 pass, x = 5 and x = 44 do not.
    if (region.isReachable(from) && region.isReachable(to) &&
        std::abs(from.x - to.x) >= map.getWidth() / 2) {
      pairs.push_back({from, to});
    }
  }
  return pairs;
}

} // namespace vn::bench
