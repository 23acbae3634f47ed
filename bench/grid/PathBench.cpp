// A* beside libtcod's TCOD_path_compute, on the same maps and the same pairs
// of cells, diagonal steps costing 1.41 and passing between walls as
// libtcod's do. Prints microseconds a path and how often libtcod's path
// costs more than ours (both paths' costs summed the same way).

#include <cmath>
#include <cstdio>
#include <string>

#include <libtcod/path.h>

#include "BenchMaps.h"
#include "BenchTable.h"
#include "vantrel/grid/PathFinder.h"

namespace {

using namespace vn;

const int PAIRS = 32;

float tcodPathCost(TCOD_path_t path, GridPoint from) {
  float cost = 0;
  GridPoint at = from;
  for (int i = 0; i < TCOD_path_size(path); i++) {
    GridPoint next;
    TCOD_path_get(path, i, &next.x, &next.y);
    cost += next.x != at.x && next.y != at.y ? bench::DIAGONAL_COST : 1.0f;
    at = next;
  }
  return cost;
}

} // namespace

int main() {
  bench::printHeading("A* (" + std::to_string(PAIRS) + " paths a call, far apart)");
  for (const bench::BenchMap &bench_map : bench::benchMaps()) {
    const auto pairs = bench::farApartPairs(bench_map.map, PAIRS);
    const bench::TcodMap tcod_map = bench::tcodMapOf(bench_map.map);
    TCOD_path_t tcod_path = TCOD_path_new_using_map(tcod_map.get(), bench::DIAGONAL_COST);
    PathFinder finder(bench::walkingAsLibtcod());
    int dearer = 0;
    for (const auto &[from, to] : pairs) {
      const Path ours = finder.find(bench_map.map, from, to);
      TCOD_path_compute(tcod_path, from.x, from.y, to.x, to.y);
      dearer += tcodPathCost(tcod_path, from) > ours.cost + 1e-3f ? 1 : 0;
    }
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
    bench::printRow(bench_map.name, timing, std::to_string(dearer) + " of libtcod's paths dearer");
    TCOD_path_delete(tcod_path);
  }
  return 0;
}
