#ifndef VN_BENCH_MAPS_H
#define VN_BENCH_MAPS_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <libtcod/fov.h>

#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/GridPoint.h"
#include "vantrel/grid/PathSettings.h"

namespace vn::bench {

/// A map the grid benchmarks run on, with the name their tables show.
struct BenchMap {
  std::string name;
  GridMap map;
};

/// The same seeded maps for every grid benchmark: an open field with pillars
/// (one cell in twenty), a cave and rooms joined by corridors, each at
/// 80 x 50 and at 200 x 200.
std::vector<BenchMap> benchMaps();

/// libtcod's copy of a map, the same flags cell by cell.
using TcodMap = std::unique_ptr<TCOD_Map, void (*)(TCOD_Map *)>;
TcodMap tcodMapOf(const GridMap &map);

/// The diagonal cost that paths are compared at, and the settings that walk
/// as libtcod's paths and Dijkstra maps do: their diagonals pass between walls.
const float DIAGONAL_COST = 1.41f;
PathSettings walkingAsLibtcod();

/// `count` pairs of walkable cells drawn from a seeded generator, each pair
/// at least half the map's width apart, both in the largest walkable region.
std::vector<std::pair<GridPoint, GridPoint>> farApartPairs(const GridMap &map, int count);

} // namespace vn::bench

#endif
