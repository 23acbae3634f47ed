// A* beside libtcod's TCOD_path_compute, on the same maps and the same pairs
// of cells, diagonal steps costing 1.41 and passing between walls as
// libtcod's do. Prints microseconds a path and how often libtcod's path
// costs more than ours (both paths' costs summed the same way), at 1.41 and,
// untimed, at diagonal costs of 1 and 2.5.

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <libtcod/path.h>

#include "BenchMaps.h"
#include "BenchTable.h"
#include "vantrel/grid/PathFinder.h"

namespace {

using namespace vn;

const int PAIRS = 32;

float tcodPathCost(TCOD_path_t path, GridPoint from, float diagonal_cost) {
  float cost = 0;
  GridPoint at = from;
  for (int i = 0; i < TCOD_path_size(path); i++) {
    GridPoint next;
    TCOD_path_get(path, i, &next.x, &next.y);
    cost += next.x != at.x && next.y != at.y ? diagonal_cost : 1.0f;
    at = next;
  }
  return cost;
}

/// How many of libtcod's paths between the pairs cost more than ours.
int dearerPaths(const GridMap &map, TCOD_Map *tcod_map,
                const std::vector<std::pair<GridPoint, GridPoint>> &pairs, float diagonal_cost) {
  PathSettings settings = bench::walkingAsLibtcod();
  settings.diagonal_cost = diagonal_cost;
  PathFinder finder(settings);
  TCOD_path_t tcod_path = TCOD_path_new_using_map(tcod_map, diagonal_cost);
  int dearer = 0;
  for (const auto &[from, to] : pairs) {
    const Path ours = finder.find(map, from, to);
    TCOD_path_compute(tcod_path, from.x, from.y, to.x, to.y);
    dearer += tcodPathCost(tcod_path, from, diagonal_cost) > ours.cost + 1e-3f ? 1 : 0;
  }
  TCOD_path_delete(tcod_path);
  return dearer;
}

} // namespace

int main() {
  bench::printHeading("A* (" + std::to_string(PAIRS) + " paths a call, far apart)");
  for (const bench::BenchMap &bench_map : bench::benchMaps()) {
    const auto pairs = bench::farApartPairs(bench_map.map, PAIRS);
    const bench::TcodMap tcod_map = bench::tcodMapOf(bench_map.map);
    TCOD_path_t tcod_path = TCOD_path_new_using_map(tcod_map.get(), bench::DIAGONAL_COST);
    PathFinder finder(bench::walkingAsLibtcod());
    const bench::Timing timing = bench::timeSideBySide(
        [&] {
          for (const auto &[from, to] : pairs) {
            finder.find(bench_map.map, from, to);
          }
        },
        [&] {
          for (const auto &[from, to] : pairs) {
            TCOD_path_compute(tcod_path, from.x, from.y, to.x, to.y);
          }
        });
    std::string dearer = "libtcod's dearer:";
    for (float diagonal_cost : {bench::DIAGONAL_COST, 1.0f, 2.5f}) {
      char count[48];
      std::snprintf(count, sizeof count, " %d at %g,",
                    dearerPaths(bench_map.map, tcod_map.get(), pairs, diagonal_cost),
                    static_cast<double>(diagonal_cost));
      dearer += count;
    }
    dearer.pop_back();
    bench::printRow(bench_map.name, timing, dearer);
    TCOD_path_delete(tcod_path);
  }
  return 0;
}
