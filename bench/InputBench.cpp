/*
 * Compares the cost of InputManager::getInput under two input sources by alternating them within
 * each iteration. The world, graphics and input managers are started in that order and shut down
 * in reverse. Each source adds to its own total, which is divided by the number of calls at the
 * end.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/platform/desktop/WindowInputSource.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include "vantrel/world/WorldManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

const int CALLS_PER_TURN = 20;

/// getInput with nothing pending: the state kept from the window's events,
/// and the reference that asks the display about every key and button, taking
/// turns in one run. Needs a display and "vn-font.ttf".
void getInputWithNothingPending(benchmark::State &state) {
  vn::WorldManager::getInstance().startUp();
  vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  vn::InputManager &input = vn::InputManager::getInstance();
  if (graphics.startUp() != 0 || input.startUp() != 0) {
    state.SkipWithError("the graphics manager did not start (display? vn-font.ttf?)");
    return;
  }
  // Built only after graphics has started, since it takes the manager's window by reference.
  vn::WindowInputSource polling(*graphics.getWindow());
  graphics.refreshDisplay();
  Seconds kept{};
  Seconds polled{};
  auto time = [&input](Seconds &spent) {
    Clock::time_point start = Clock::now();
    for (int i = 0; i < CALLS_PER_TURN; i++) {
      input.getInput();
    }
    spent += Clock::now() - start;
  };
  for (auto _ : state) {
    // Sources are switched outside the timed span, so only the getInput calls are charged.
    input.setInputSource(nullptr);
    time(kept);
    input.setInputSource(&polling);
    time(polled);
  }
  // `polling` is a local, so the manager is taken off it before the function ends.
  input.setInputSource(nullptr);
  // With 200 iterations of 20 calls, each source makes 4000 calls; 4 ms in total would give 1 us.
  const double calls = static_cast<double>(state.iterations()) * CALLS_PER_TURN;
  state.counters["kept_state_us"] = 1e6 * kept.count() / calls;
  state.counters["polling_us"] = 1e6 * polled.count() / calls;
  state.counters["polling_over_kept_state"] = polled / kept;
  input.shutDown();
  graphics.shutDown();
  vn::WorldManager::getInstance().shutDown();
}

} // namespace

BENCHMARK(getInputWithNothingPending)->Unit(benchmark::kMillisecond)->Iterations(200);
