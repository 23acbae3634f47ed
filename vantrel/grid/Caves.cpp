/*
 * Scatters floor over the inner cells at random, smooths it in rounds and keeps one region. Both
 * loops skip the edge, so it is never carved. Each round counts in the old map and carves a new
 * one, so no cell sees a neighbour's new state.
 */
#include "vantrel/grid/Caves.h"

#include "vantrel/core/LogManager.h"
#include "vantrel/grid/MapCarving.h"

namespace vn {
namespace {

int rockAround(const GridMap &map, int x, int y) {
  int rock = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      rock += isFloor(map, x + dx, y + dy) ? 0 : 1;
    }
  }
  return rock;
}

GridMap smoothed(const GridMap &map) {
  GridMap next(map.getWidth(), map.getHeight());
  for (int y = 1; y < map.getHeight() - 1; ++y) {
    for (int x = 1; x < map.getWidth() - 1; ++x) {
      // The cell counts itself: with 4 rock neighbours, floor counts 4 and stays floor, while rock
      // counts 5 and stays rock.
      if (rockAround(map, x, y) < 5) {
        carveFloor(next, x, y);
      }
    }
  }
  return next;
}

} // namespace

GridMap makeCave(int width, int height, Random &random, const CaveShape &shape) {
  if (!acceptsGeneratedSize(width, height, 3, "makeCave()")) {
    return GridMap();
  }
  // The negated range test also refuses a NaN.
  if (!(shape.rock >= 0 && shape.rock <= 1) || shape.smoothing < 0) {
    LogManager::getInstance().writeLog(
        "makeCave(): rock %g and smoothing %d refused, rock must be from 0 to 1 and smoothing "
        "at least 0",
        shape.rock, shape.smoothing);
    return GridMap();
  }
  GridMap map(width, height);
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      if (random.real() >= shape.rock) {
        carveFloor(map, x, y);
      }
    }
  }
  for (int round = 0; round < shape.smoothing; ++round) {
    map = smoothed(map);
  }
  keepLargestRegion(map);
  return map;
}

} // namespace vn
