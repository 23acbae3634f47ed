// The field of view beside libtcod's symmetric shadowcasting
// (TCOD_map_compute_fov with FOV_SYMMETRIC_SHADOWCAST, walls lit), on the
// same maps from the same viewers, at radius 8 and with no radius; and the
// rule that closes diagonal walls, to show its cost. Prints microseconds a
// view and the cells each saw on average. libtcod lights dx^2 + dy^2 < r^2
// at radius r, Vantrel dx^2 + dy^2 <= r^2 + r, so at radius 8 Vantrel's
// disc holds a ring more.

#include <cstdio>
#include <string>
#include <vector>

#include <libtcod/fov.h>

#include "BenchMaps.h"
#include "BenchTable.h"
#include "vantrel/grid/FieldOfView.h"
#include "vantrel/grid/Random.h"

namespace {

using namespace vn;

const int VIEWERS = 16;

std::vector<GridPoint> viewersOn(const GridMap &map) {
  Random random(31);
  std::vector<GridPoint> viewers;
  while (static_cast<int>(viewers.size()) < VIEWERS) {
    const GridPoint cell{static_cast<int>(random.below(map.getWidth())),
                         static_cast<int>(random.below(map.getHeight()))};
    if (map.isTransparent(cell.x, cell.y)) {
      viewers.push_back(cell);
    }
  }
  return viewers;
}

int seenByUs(const FieldOfView &view) {
  int seen = 0;
  for (int y = 0; y < view.getHeight(); y++) {
    for (int x = 0; x < view.getWidth(); x++) {
      seen += view.isVisible(x, y) ? 1 : 0;
    }
  }
  return seen;
}

int seenByTcod(TCOD_Map *map) {
  int seen = 0;
  for (int y = 0; y < TCOD_map_get_height(map); y++) {
    for (int x = 0; x < TCOD_map_get_width(map); x++) {
      seen += TCOD_map_is_in_fov(map, x, y) ? 1 : 0;
    }
  }
  return seen;
}

void compare(const bench::BenchMap &bench_map, int radius, DiagonalWalls rule) {
  const std::vector<GridPoint> viewers = viewersOn(bench_map.map);
  const bench::TcodMap tcod_map = bench::tcodMapOf(bench_map.map);
  const int tcod_radius = radius == FieldOfView::NO_RADIUS ? 0 : radius;
  FieldOfView view;
  view.setDiagonalWalls(rule);
  long ours_seen = 0, theirs_seen = 0;
  for (GridPoint viewer : viewers) {
    view.compute(bench_map.map, viewer, radius);
    ours_seen += seenByUs(view);
    TCOD_map_compute_fov(tcod_map.get(), viewer.x, viewer.y, tcod_radius, true,
                         FOV_SYMMETRIC_SHADOWCAST);
    theirs_seen += seenByTcod(tcod_map.get());
  }
  const bench::Timing timing = bench::timeSideBySide(
      [&] {
        for (GridPoint viewer : viewers) {
          view.compute(bench_map.map, viewer, radius);
        }
      },
      [&] {
        for (GridPoint viewer : viewers) {
          TCOD_map_compute_fov(tcod_map.get(), viewer.x, viewer.y, tcod_radius, true,
                               FOV_SYMMETRIC_SHADOWCAST);
        }
      });
  const std::string name =
      bench_map.name +
      (radius == FieldOfView::NO_RADIUS ? ", no radius" : ", radius " + std::to_string(radius)) +
      (rule == DiagonalWalls::BLOCK_SIGHT ? ", closed" : "");
  bench::printRow(name, {timing.ours / VIEWERS, timing.theirs / VIEWERS},
                  "cells seen: " + std::to_string(ours_seen / VIEWERS) + " and " +
                      std::to_string(theirs_seen / VIEWERS));
}

} // namespace

int main() {
  bench::printHeading("Field of view (a view, " + std::to_string(VIEWERS) +
                      " viewers; \"closed\": diagonal walls block sight)");
  for (const bench::BenchMap &bench_map : bench::benchMaps()) {
    for (int radius : {8, FieldOfView::NO_RADIUS}) {
      compare(bench_map, radius, DiagonalWalls::LET_SIGHT_THROUGH);
      compare(bench_map, radius, DiagonalWalls::BLOCK_SIGHT);
    }
  }
  return 0;
}
