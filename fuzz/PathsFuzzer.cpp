// A* and Dijkstra maps on maps the input draws, between cells and with
// settings it picks. Oracles: the plain Bellman-Ford reference of
// tests/grid/PathReference: A* finds a path exactly where the reference
// reaches the goal, made of allowed steps and as cheap as the reference; the
// Dijkstra map holds the reference's distances and rolls down a cheapest
// path; no step down a flee map raises its value (cells that cost nothing
// leave it level) and rolling down it ends; cells outside the map and
// unusable diagonal costs are refused.
//
// An input: width and height (1 to 20), the start's and the goal's column
// and row (one past the map's side stands outside), the settings (bit 0
// four ways, bits 1-2 the corner rule, bits 3-6 the diagonal cost from
// DIAGONAL_COSTS, bit 7 costs per cell), then one byte a cell row by row:
// bit 0 a wall, bits 1-3 the cost in halves (0 to 3.5).

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "FuzzEngine.h"
#include "grid/PathReference.h"
#include "vantrel/grid/DijkstraMap.h"
#include "vantrel/grid/PathFinder.h"

namespace {

using namespace vn;

const int LARGEST_SIDE = 20;
const float DIAGONAL_COSTS[16] = {0.0f,  0.5f,  0.9f,  1.0f,
                                  1.2f,  1.41f, 1.5f,  1.99f,
                                  2.0f,  2.5f,  4.0f,  PathSettings::EUCLIDEAN_DIAGONAL,
                                  1.41f, 1.41f, -1.0f, std::numeric_limits<float>::quiet_NaN()};

bool nearlyEqual(double a, double b) {
  return std::abs(a - b) <= 1e-4 * std::max(1.0, b);
}

GridMap drawnMap(int width, int height, bool costs, const uint8_t *cells, size_t cell_bytes) {
  GridMap map(width, height);
  for (int index = 0; index < width * height; ++index) {
    const uint8_t cell = static_cast<size_t>(index) < cell_bytes ? cells[index] : 0;
    const bool wall = (cell & 1) != 0;
    map.setCell(index % width, index / width, !wall, !wall);
    if (costs) {
      map.setCost(index % width, index / width, static_cast<float>((cell >> 1) & 7) / 2);
    }
  }
  return map;
}

PathSettings settingsOf(uint8_t byte) {
  PathSettings settings;
  settings.diagonals = (byte & 1) == 0;
  const CornerRule rules[4] = {CornerRule::PASS_BETWEEN_WALLS, CornerRule::NOT_BETWEEN_WALLS,
                               CornerRule::NOT_PAST_WALLS, CornerRule::NOT_BETWEEN_WALLS};
  settings.corners = rules[(byte >> 1) & 3];
  settings.diagonal_cost = DIAGONAL_COSTS[(byte >> 3) & 15];
  return settings;
}

void checkPath(const GridMap &map, const PathSettings &settings, GridPoint from, GridPoint to,
               const std::vector<double> &reference) {
  PathFinder finder(settings);
  const Path path = finder.find(map, from, to);
  const double expected = reference[from.y * map.getWidth() + from.x];
  if (std::isinf(expected)) {
    fuzz::check(path.status == PathStatus::NO_PATH, "no path where the reference reaches nothing");
    return;
  }
  fuzz::check(path.found(), "a path where the reference reaches the goal");
  const std::optional<double> walked = test::walkCost(map, settings, from, path.cells);
  fuzz::check(walked.has_value(), "the path is made of allowed steps");
  fuzz::check(path.cells.empty() ? from == to : path.cells.back() == to, "the path ends there");
  fuzz::check(nearlyEqual(*walked, expected), "the path is a cheapest one");
  fuzz::check(nearlyEqual(path.cost, expected), "the path's cost is what it costs");
}

void checkDijkstraMaps(const GridMap &map, const PathSettings &settings, GridPoint to,
                       const std::vector<double> &reference) {
  DijkstraMap distances(settings);
  fuzz::check(distances.compute(map, {to}) == 0, "a goal on the map is taken");
  DijkstraMap flee(settings);
  fuzz::check(flee.computeFlee(map, {to}) == 0, "a threat on the map is taken");
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      if (!map.isWalkable(x, y)) {
        continue;
      }
      const double expected = reference[y * map.getWidth() + x];
      const float value = distances.getValue({x, y});
      fuzz::check(std::isinf(expected) ? std::isinf(value) : nearlyEqual(value, expected),
                  "the Dijkstra map holds the reference's distance");
      const std::optional<double> rolled =
          test::walkCost(map, settings, {x, y}, distances.pathFrom({x, y}));
      fuzz::check(rolled.has_value() && (std::isinf(expected) || nearlyEqual(*rolled, expected)),
                  "rolling down the Dijkstra map walks a cheapest path");
      const std::optional<GridPoint> step = flee.nextStep({x, y});
      fuzz::check(!step || flee.getValue(*step) <= flee.getValue({x, y}),
                  "no step down a flee map raises its value");
      fuzz::check(flee.pathFrom({x, y}).size() <
                      static_cast<size_t>(map.getWidth() * map.getHeight()),
                  "rolling down a flee map ends");
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::startEngine();
  if (size < 7) {
    return 0;
  }
  const int width = 1 + data[0] % LARGEST_SIDE, height = 1 + data[1] % LARGEST_SIDE;
  const GridPoint from{data[2] % (width + 1), data[3] % (height + 1)};
  const GridPoint to{data[4] % (width + 1), data[5] % (height + 1)};
  const PathSettings settings = settingsOf(data[6]);
  const GridMap map = drawnMap(width, height, (data[6] & 128) != 0, data + 7, size - 7);
  const bool usable =
      !settings.diagonals || (std::isfinite(settings.diagonal_cost) && settings.diagonal_cost >= 0);
  if (!map.contains(from) || !map.contains(to) || !usable) {
    PathFinder finder(settings);
    fuzz::check(finder.find(map, from, to).status == PathStatus::REFUSED,
                "a cell outside or an unusable diagonal cost is refused");
    DijkstraMap distances(settings);
    fuzz::check(distances.compute(map, {to}) == (map.contains(to) && usable ? 0 : -1),
                "a goal outside or an unusable diagonal cost is refused");
    return 0;
  }
  const std::vector<double> reference = test::referenceDistances(map, settings, to);
  checkPath(map, settings, from, to, reference);
  checkDijkstraMaps(map, settings, to, reference);
  return 0;
}
