#include <benchmark/benchmark.h>

#include "vantrel/graphics/Color.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/world/WorldManager.h"

namespace {

// The engine's default screen, in cells.
const int COLUMNS = 80;
const int ROWS = 24;

// Every printable character and every colour take their turn.
const char FIRST_PRINTABLE = '!';
const int PRINTABLE_COUNT = '~' - '!' + 1;
const int COLOR_COUNT = vn::WHITE + 1;

/// Every cell of a full screen drawn character by character, then shown.
void drawFullScreen(vn::GraphicsManager &graphics) {
  for (int y = 0; y < ROWS; y++) {
    for (int x = 0; x < COLUMNS; x++) {
      int cell = y * COLUMNS + x;
      char ch = static_cast<char>(FIRST_PRINTABLE + cell % PRINTABLE_COUNT);
      graphics.drawCh(vn::Position(x, y), ch, static_cast<vn::Color>(cell % COLOR_COUNT));
    }
  }
  graphics.refreshDisplay();
}

/// One full screen per iteration. Needs a display and "vn-font.ttf" in the
/// working directory.
void fullScreenFrame(benchmark::State &state) {
  vn::WorldManager &world = vn::WorldManager::getInstance();
  vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  world.startUp();
  if (graphics.startUp() != 0) {
    state.SkipWithError("the graphics manager did not start (display? vn-font.ttf?)");
    world.shutDown();
    return;
  }
  // The first frame renders every glyph into the font's texture; a running
  // game pays that once, so it stays out of the figures.
  drawFullScreen(graphics);
  for (auto _ : state) {
    drawFullScreen(graphics);
  }
  state.SetItemsProcessed(state.iterations() * COLUMNS * ROWS);
  graphics.shutDown();
  world.shutDown();
}

} // namespace

BENCHMARK(fullScreenFrame)->Unit(benchmark::kMillisecond);
