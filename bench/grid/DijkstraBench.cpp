// Dijkstra maps beside libtcod's TCOD_dijkstra_compute, from the same root
// on the same maps, diagonal steps costing 1.41 and passing between walls as
// libtcod's do. Prints microseconds a map and how many cells' distances
// differ between the two.

#include <cmath>
#include <string>

#include <libtcod/path.h>

#include "BenchMaps.h"
#include "BenchTable.h"
#include "vantrel/grid/DijkstraMap.h"

namespace {

using namespace vn;

int differingCells(const GridMap &map, const DijkstraMap &ours, TCOD_dijkstra_t theirs) {
  int differing = 0;
  for (int y = 0; y < map.getHeight(); y++) {
    for (int x = 0; x < map.getWidth(); x++) {
      if (ours.isReachable({x, y}) &&
          std::abs(ours.getValue({x, y}) - TCOD_dijkstra_get_distance(theirs, x, y)) > 1e-2f) {
        differing++;
      }
    }
  }
  return differing;
}

} // namespace

int main() {
  bench::printHeading("Dijkstra map (one root)");
  for (const bench::BenchMap &bench_map : bench::benchMaps()) {
    const GridPoint root = bench::farApartPairs(bench_map.map, 1).front().first;
    const bench::TcodMap tcod_map = bench::tcodMapOf(bench_map.map);
    TCOD_dijkstra_t tcod_dijkstra = TCOD_dijkstra_new(tcod_map.get(), bench::DIAGONAL_COST);
    DijkstraMap distances(bench::walkingAsLibtcod());
    distances.compute(bench_map.map, {root});
    TCOD_dijkstra_compute(tcod_dijkstra, root.x, root.y);
    const int differing = differingCells(bench_map.map, distances, tcod_dijkstra);
    const bench::Timing timing =
        bench::timeSideBySide([&] { distances.compute(bench_map.map, {root}); },
                              [&] { TCOD_dijkstra_compute(tcod_dijkstra, root.x, root.y); });
    bench::printRow(bench_map.name, timing, std::to_string(differing) + " distances differ");
    TCOD_dijkstra_delete(tcod_dijkstra);
  }
  return 0;
}
