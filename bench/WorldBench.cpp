#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "vantrel/world/Object.h"
#include "vantrel/world/WorldManager.h"

namespace {

// On average each object has this many cells of the world to itself.
const int CELLS_PER_OBJECT = 400;

// Speeds in cells per step, both ways along each axis.
const float TOP_SPEED = 1.0f;

/// Fills a square world with `count` hard objects at random places, each with
/// its own random velocity, the same for every run of the same count.
void populate(int count) {
  vn::WorldManager &world = vn::WorldManager::getInstance();
  const int side = static_cast<int>(std::sqrt(static_cast<double>(count) * CELLS_PER_OBJECT));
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
  }
}

/// One world update per iteration: every object moves by its velocity, with
/// collision tests against all solid objects and out events at the boundary.
void worldUpdate(benchmark::State &state) {
  vn::WorldManager &world = vn::WorldManager::getInstance();
  world.startUp();
  populate(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    world.update();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  world.shutDown();
}

} // namespace

BENCHMARK(worldUpdate)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
