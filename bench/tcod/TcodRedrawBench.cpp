// The full 80 x 24 redraw of changing characters, shown, by the engine's
// graphics manager and by libtcod 1.18's OpenGL 2 renderer, side by side in
// one run: every frame all 1 920 cells take another character and colour, on
// black, and the frame is shown. The two take turns a few frames at a time,
// so that the machine's load falls on both alike. Needs a display and the
// engine's font; prints milliseconds per frame and the ratio.
//
//   build/bench/vantrel-tcod-redraw-bench [FRAMES] [DRAWING]
//
// DRAWING is the engine's drawing path, "painted" (the default) or "per-cell".

#include <SFML/Window/Context.hpp>
#include <libtcod.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "vantrel/core/Config.h"
#include "vantrel/core/DataFile.h"
#include "vantrel/graphics/Color.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/world/WorldManager.h"

namespace {

using Clock = std::chrono::steady_clock;

const int COLUMNS = 80;
const int ROWS = 24;
const int WINDOW_WIDTH = 1024;
const int WINDOW_HEIGHT = 768;
// libtcod's tiles are whole pixels: 12 x 32, scaled to the window.
const int TILE_WIDTH = 12;
const int TILE_HEIGHT = 32;
const char FIRST_PRINTABLE = '!';
const int PRINTABLE_COUNT = '~' - '!' + 1;
const int COLOR_COUNT = vn::WHITE + 1;
const int FRAMES_PER_TURN = 6;
const int DEFAULT_FRAMES = 300;

// The character and colour of a cell in a frame, moved on by one each frame.
char characterOf(int cell, int frame) {
  return static_cast<char>(FIRST_PRINTABLE + (cell + frame) % PRINTABLE_COUNT);
}

vn::Color colorOf(int cell, int frame) {
  // Black on black would draw nothing: the seven others.
  return static_cast<vn::Color>(1 + (cell + frame) % (COLOR_COUNT - 1));
}

void engineFrame(int frame) {
  vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  for (int row = 0; row < ROWS; row++) {
    for (int column = 0; column < COLUMNS; column++) {
      const int cell = row * COLUMNS + column;
      graphics.drawCh(vn::Position(column, row), characterOf(cell, frame), colorOf(cell, frame));
    }
  }
  graphics.finishDrawing();
  graphics.refreshDisplay();
}

/// libtcod's window, console and tileset.
struct Tcod {
  TCOD_Tileset *tileset = nullptr;
  TCOD_Context *context = nullptr;
  TCOD_Console *console = nullptr;

  bool open(const std::string &font_file) {
    tileset = TCOD_load_truetype_font_(font_file.c_str(), TILE_WIDTH, TILE_HEIGHT);
    if (tileset == nullptr) {
      return false;
    }
    TCOD_ContextParams params{};
    params.tcod_version = TCOD_COMPILEDVERSION;
    params.pixel_width = WINDOW_WIDTH;
    params.pixel_height = WINDOW_HEIGHT;
    params.columns = COLUMNS;
    params.rows = ROWS;
    params.renderer_type = TCOD_RENDERER_OPENGL2;
    params.tileset = tileset;
    params.vsync = 0;
    params.window_title = "libtcod redraw";
    if (TCOD_context_new(&params, &context) != TCOD_E_OK) {
      return false;
    }
    console = TCOD_console_new(COLUMNS, ROWS);
    return console != nullptr;
  }

  void frame(int frame) {
    const TCOD_color_t colors[] = {{255, 0, 0},   {0, 255, 0},   {255, 255, 0},  {0, 0, 255},
                                   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    const TCOD_color_t black = {0, 0, 0};
    for (int row = 0; row < ROWS; row++) {
      for (int column = 0; column < COLUMNS; column++) {
        const int cell = row * COLUMNS + column;
        TCOD_console_put_char_ex(console, column, row, characterOf(cell, frame),
                                 colors[colorOf(cell, frame) - 1], black);
      }
    }
    TCOD_context_present(context, console, nullptr);
  }

  ~Tcod() {
    TCOD_console_delete(console);
    TCOD_context_delete(context);
    TCOD_tileset_delete(tileset);
  }
};

double mean(const std::vector<double> &values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Times the frames of one turn but its first, which settles the way in.
void takeTurn(const std::function<void(int)> &draw, int &frame, std::vector<double> &times) {
  draw(frame++);
  for (int turn_frame = 1; turn_frame < FRAMES_PER_TURN; turn_frame++) {
    const Clock::time_point start = Clock::now();
    draw(frame++);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
}

} // namespace

int main(int argc, char **argv) {
  const int frames = argc > 1 ? std::max(std::atoi(argv[1]), FRAMES_PER_TURN) : DEFAULT_FRAMES;
  vn::DrawingPath path = vn::DRAWING_PAINTED;
  if (argc > 2 && !vn::drawingPathFromName(argv[2], path)) {
    std::fprintf(stderr, "unknown drawing path '%s'\n", argv[2]);
    return 2;
  }
  vn::Config::getInstance().setDrawingPath(path);
  vn::WorldManager::getInstance().startUp();
  if (vn::GraphicsManager::getInstance().startUp() != 0) {
    std::fprintf(stderr, "the graphics manager did not start (display? font?)\n");
    return 1;
  }
  Tcod tcod;
  if (!tcod.open(vn::findDataFile(vn::Config::getInstance().getFontFile()))) {
    std::fprintf(stderr, "libtcod did not start: %s\n", TCOD_get_error());
    return 1;
  }
  std::vector<double> engine_times;
  std::vector<double> tcod_times;
  int engine_frame = 0;
  int tcod_frame = 0;
  while (static_cast<int>(engine_times.size()) < frames) {
    takeTurn(engineFrame, engine_frame, engine_times);
    takeTurn([&tcod](int frame) { tcod.frame(frame); }, tcod_frame, tcod_times);
    // libtcod made its own OpenGL context current behind SFML's back: a
    // context of SFML's own, made and dropped, has SFML make its next one
    // current for real.
    { sf::Context ours; }
  }
  std::printf("engine (%s): mean %.2f ms, median %.2f ms a frame\n",
              vn::drawingPathName(path).c_str(), mean(engine_times), median(engine_times));
  std::printf("libtcod %d.%d.%d OpenGL 2: mean %.2f ms, median %.2f ms a frame\n",
              TCOD_MAJOR_VERSION, TCOD_MINOR_VERSION, TCOD_PATCHLEVEL, mean(tcod_times),
              median(tcod_times));
  std::printf("engine / libtcod: %.2f (means), %.2f (medians), %zu frames each\n",
              mean(engine_times) / mean(tcod_times), median(engine_times) / median(tcod_times),
              engine_times.size());
  vn::GraphicsManager::getInstance().shutDown();
  vn::WorldManager::getInstance().shutDown();
  return 0;
}
