#include <benchmark/benchmark.h>

#include <chrono>

#include "vantrel/graphics/Color.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/world/WorldManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Every printable character and every colour take their turn, moved on by
// one each frame so that no two frames are alike.
const char FIRST_PRINTABLE = '!';
const int PRINTABLE_COUNT = '~' - '!' + 1;
const int COLOR_COUNT = vn::WHITE + 1;

// Frames drawn along one path before the next takes over; the first of them
// settles the path in and is not counted.
const int FRAMES_PER_TURN = 6;

/// Every cell of the screen, drawn character by character.
void drawFullScreen(vn::GraphicsManager &graphics, int frame) {
  for (int y = 0; y < graphics.getVerticalChars(); y++) {
    for (int x = 0; x < graphics.getHorizontalChars(); x++) {
      int cell = y * graphics.getHorizontalChars() + x + frame;
      char ch = static_cast<char>(FIRST_PRINTABLE + cell % PRINTABLE_COUNT);
      graphics.drawCh(vn::Position(x, y), ch, static_cast<vn::Color>(cell % COLOR_COUNT));
    }
  }
}

/// How a frame is drawn in one of the compared ways.
struct Way {
  const char *name;
  vn::DrawingPath path;
  bool draws;
  Seconds spent{};
};

/// The graphics manager and world started with a real window. Needs a
/// display and "vn-font.ttf" in the working directory.
bool startGraphics(benchmark::State &state) {
  vn::WorldManager::getInstance().startUp();
  if (vn::GraphicsManager::getInstance().startUp() != 0) {
    state.SkipWithError("the graphics manager did not start (display? vn-font.ttf?)");
    vn::WorldManager::getInstance().shutDown();
    return false;
  }
  return true;
}

void stopGraphics() {
  vn::GraphicsManager::getInstance().shutDown();
  vn::WorldManager::getInstance().shutDown();
}

/// A full 80 x 24 screen of changing characters drawn and shown per cell, then
/// painted, and an empty frame (clear and show), taking turns in one run so
/// that the machine's load falls on all alike. Figures are per frame; the
/// ratios compare the ways within this run.
void fullScreenDrawingPaths(benchmark::State &state) {
  if (!startGraphics(state)) {
    return;
  }
  vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  Way ways[] = {
      {"per_cell", vn::DRAWING_PER_CELL, true},
      {"painted", vn::DRAWING_PAINTED, true},
      {"empty", vn::DRAWING_PAINTED, false},
  };
  int frame = 0;
  auto drawFrame = [&graphics, &frame](const Way &way) {
    if (way.draws) {
      drawFullScreen(graphics, frame++);
    }
    graphics.refreshDisplay();
  };
  for (auto _ : state) {
    for (Way &way : ways) {
      graphics.setDrawingPath(way.path);
      drawFrame(way);
      Clock::time_point start = Clock::now();
      for (int i = 1; i < FRAMES_PER_TURN; i++) {
        drawFrame(way);
      }
      way.spent += Clock::now() - start;
    }
  }
  const double frames = static_cast<double>(state.iterations()) * (FRAMES_PER_TURN - 1);
  for (const Way &way : ways) {
    state.counters[std::string(way.name) + "_ms"] = 1000 * way.spent.count() / frames;
  }
  state.counters["per_cell_over_painted"] = ways[0].spent / ways[1].spent;
  state.counters["painted_over_empty"] = ways[1].spent / ways[2].spent;
  stopGraphics();
}

} // namespace

BENCHMARK(fullScreenDrawingPaths)->Unit(benchmark::kMillisecond)->Iterations(20);
