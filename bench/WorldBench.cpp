#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <random>
#include <string>

#include "vantrel/world/Object.h"
#include "vantrel/world/WorldManager.h"

namespace {

/// How the objects of a benchmark world are laid out.
enum class Layout {
  SPREAD, ///< hard objects far apart: collisions are rare
  MIXED,  ///< hard, soft, spectral and inactive objects of several sizes, far apart
  DENSE,  ///< hard and soft objects packed close: many collide in every step
};

// On average each object has this many cells of the world to itself.
const int SPREAD_CELLS_PER_OBJECT = 400;
const int DENSE_CELLS_PER_OBJECT = 4;

// Speeds in cells per step, both ways along each axis.
const float TOP_SPEED = 1.0f;

// Steps a world runs before it is measured.
const int WARM_UP_STEPS = 4;

// The mixed layout deals its kinds of object out in turn.
const int MIXED_KINDS = 4;

// A mixed world's larger boxes, wider than one bucket of the index.
const int WIDE_BOX_EVERY = 10;
const vn::Box WIDE_BOX(vn::Position(-10, -1), 21, 3);

int cellsPerObject(Layout layout) {
  return layout == Layout::DENSE ? DENSE_CELLS_PER_OBJECT : SPREAD_CELLS_PER_OBJECT;
}

/// Gives the mixed and dense layouts their kinds of object: by turns hard,
/// soft, spectral and inactive in the mixed one, hard and soft in the dense one.
void assignKind(vn::Object &object, int number, Layout layout) {
  if (layout == Layout::DENSE) {
    object.setSolidness(number % 2 == 0 ? vn::HARD : vn::SOFT);
    return;
  }
  if (layout != Layout::MIXED) {
    return;
  }
  switch (number % MIXED_KINDS) {
  case 1:
    object.setSolidness(vn::SOFT);
    break;
  case 2:
    object.setSolidness(vn::SPECTRAL);
    break;
  case 3:
    object.setActive(false);
    break;
  default:
    break;
  }
  if (number % WIDE_BOX_EVERY == 0) {
    object.setBox(WIDE_BOX);
  }
}

/// Fills a square world with `count` objects at random places, each with its
/// own random velocity, the same for every run of the same count and layout.
void populate(int count, Layout layout) {
  vn::WorldManager &world = vn::WorldManager::getInstance();
  const int side = static_cast<int>(std::sqrt(static_cast<double>(count) * cellsPerObject(layout)));
  world.setBoundary(vn::Box(vn::Position(0, 0), side, side));
  world.setView(vn::Box(vn::Position(0, 0), side, side));
  std::mt19937 random(static_cast<unsigned int>(count));
  std::uniform_int_distribution<int> place(0, side - 1);
  std::uniform_real_distribution<float> speed(-TOP_SPEED, TOP_SPEED);
  for (int i = 0; i < count; i++) {
    auto *object = new vn::Object;
    object->setPosition(vn::Position(place(random), place(random)));
    object->setXVelocity(speed(random));
    object->setYVelocity(speed(random));
    assignKind(*object, i, layout);
  }
}

/// Fills the world and lets it run a few steps first: objects slower than one
/// cell per step start to move only in their second or later step.
void prepare(int count, Layout layout) {
  populate(count, layout);
  for (int step = 0; step < WARM_UP_STEPS; step++) {
    vn::WorldManager::getInstance().update();
  }
}

/// Processor seconds taken by one world update, searching by index or by
/// walking. Processor time, not wall time: on a busy machine a short update
/// would otherwise be charged for the time other programs ran.
double timedUpdate(bool indexed) {
  vn::WorldManager &world = vn::WorldManager::getInstance();
  world.setIndexed(indexed);
  const std::clock_t start = std::clock();
  world.update();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// One indexed world update per iteration: every object moves by its
/// velocity, with collision tests and out events at the boundary.
void worldUpdate(benchmark::State &state, Layout layout) {
  vn::WorldManager &world = vn::WorldManager::getInstance();
  world.startUp();
  world.setIndexed(true);
  prepare(static_cast<int>(state.range(0)), layout);
  for (auto _ : state) {
    world.update();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  world.shutDown();
}

/// Each iteration updates the same world twice, once searching by index and
/// once walking every object, and reports both times and their ratio. Taking
/// turns on one world spares the comparison the noise of a shared machine.
void worldUpdateBesideLinear(benchmark::State &state, Layout layout) {
  vn::WorldManager &world = vn::WorldManager::getInstance();
  world.startUp();
  prepare(static_cast<int>(state.range(0)), layout);
  double indexed_seconds = 0;
  double linear_seconds = 0;
  for (auto _ : state) {
    const double indexed = timedUpdate(true);
    const double linear = timedUpdate(false);
    indexed_seconds += indexed;
    linear_seconds += linear;
    state.SetIterationTime(indexed + linear);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["indexed_ms"] = indexed_seconds * 1e3 / iterations;
  state.counters["linear_ms"] = linear_seconds * 1e3 / iterations;
  state.counters["speedup"] = linear_seconds / indexed_seconds;
  world.setIndexed(true);
  world.shutDown();
}

struct NamedLayout {
  const char *name;
  Layout layout;
};

const NamedLayout LAYOUTS[] = {
    {"spread", Layout::SPREAD}, {"mixed", Layout::MIXED}, {"dense", Layout::DENSE}};

// World sizes: the indexed update alone up to the largest, beside the linear
// walk only up to where a walk still takes seconds rather than minutes.
const int FEWEST_OBJECTS = 100;
const int MOST_OBJECTS = 100000;
const int MOST_OBJECTS_BESIDE_LINEAR = 10000;
const int SIZE_STEP = 10;

/// Registers both benchmarks for every layout, as "worldUpdate/<layout>/<count>".
const bool REGISTERED = [] {
  for (const NamedLayout &named : LAYOUTS) {
    const std::string layout = named.name;
    benchmark::RegisterBenchmark(("worldUpdate/" + layout).c_str(), worldUpdate, named.layout)
        ->RangeMultiplier(SIZE_STEP)
        ->Range(FEWEST_OBJECTS, MOST_OBJECTS)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("worldUpdateBesideLinear/" + layout).c_str(),
                                 worldUpdateBesideLinear, named.layout)
        ->RangeMultiplier(SIZE_STEP)
        ->Range(FEWEST_OBJECTS, MOST_OBJECTS_BESIDE_LINEAR)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

} // namespace
