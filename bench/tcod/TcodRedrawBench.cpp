// The full 80 x 24 redraw of changing characters, shown, by the engine's
// graphics manager and by libtcod 1.18's OpenGL 2 renderer, side by side in
// one run: every frame all 1 920 cells take another character and colour, on
// black, and the frame is shown. Each side's frame ends by reading one pixel
// back after the swap, so that the time covers the picture really drawn, not
// only queued; where the engine puts its picture on the window through the X
// server's shared memory it swaps nothing, and the server reads the picture
// while the next frame is drawn, which waits for it before writing the
// picture again: each frame's time holds its predecessor's put
// (VN_X_SHARED_MEMORY=0 times its OpenGL path instead). Each
// side's empty frame (nothing changed, the same read-back) is timed too: the
// floor its window and OpenGL set. The four
// take turns a few frames at a time, so that the machine's load falls on all
// alike; libtcod runs in a child process, so that the two never share a
// thread's OpenGL context. Needs a display and the engine's font; prints
// milliseconds per frame and the ratios.
//
//   build/bench/vantrel-tcod-redraw-bench [FRAMES] [DRAWING]
//
// DRAWING is the engine's drawing path, "painted" (the default) or "per-cell".

#include <SDL.h>
#include <SFML/OpenGL.hpp>
#include <libtcod.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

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

// Waits until the frame just swapped has been drawn: reading a pixel back
// finishes every drawing command before it.
void awaitPicture() {
  std::uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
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
  awaitPicture();
}

// Nothing drawn: after the first such frame nothing changes, so the engine
// puts nothing on its window (through OpenGL, it clears it and swaps).
void engineEmptyFrame(int) {
  vn::GraphicsManager::getInstance().refreshDisplay();
  awaitPicture();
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
    awaitPicture();
  }

  void emptyFrame(int) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(TCOD_context_get_sdl_window(context));
    awaitPicture();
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

// The turns libtcod's process is asked for, one byte each.
const char FULL_TURN = 'f';
const char EMPTY_TURN = 'e';

/// libtcod in a child process: it opens its window, says its size, then
/// takes each turn asked for and answers with the turn's times.
class TcodProcess {
public:
  bool start(const std::string &font_file) {
    int requests[2];
    int answers[2];
    if (pipe(requests) != 0 || pipe(answers) != 0) {
      return false;
    }
    child = fork();
    if (child == 0) {
      close(requests[1]);
      close(answers[0]);
      std::exit(serve(font_file, requests[0], answers[1]));
    }
    close(requests[0]);
    close(answers[1]);
    to_child = requests[1];
    from_child = answers[0];
    return child > 0 && readAll(from_child, size, sizeof size);
  }

  bool askForTurn(char kind, std::vector<double> &times) {
    double turn[FRAMES_PER_TURN - 1];
    if (write(to_child, &kind, 1) != 1 || !readAll(from_child, turn, sizeof turn)) {
      return false;
    }
    times.insert(times.end(), std::begin(turn), std::end(turn));
    return true;
  }

  int width() const { return size[0]; }
  int height() const { return size[1]; }

  ~TcodProcess() {
    if (child > 0) {
      close(to_child);
      waitpid(child, nullptr, 0);
    }
  }

private:
  static bool readAll(int from, void *into, std::size_t bytes) {
    auto *next = static_cast<char *>(into);
    while (bytes > 0) {
      const ssize_t got = read(from, next, bytes);
      if (got <= 0) {
        return false;
      }
      next += got;
      bytes -= static_cast<std::size_t>(got);
    }
    return true;
  }

  static int serve(const std::string &font_file, int requests, int answers) {
    Tcod tcod;
    if (!tcod.open(font_file)) {
      std::fprintf(stderr, "libtcod did not start: %s\n", TCOD_get_error());
      return 1;
    }
    int drawable[2] = {0, 0};
    SDL_GL_GetDrawableSize(TCOD_context_get_sdl_window(tcod.context), &drawable[0], &drawable[1]);
    if (write(answers, drawable, sizeof drawable) != sizeof drawable) {
      return 1;
    }
    int frame = 0;
    char kind = 0;
    while (read(requests, &kind, 1) == 1) {
      std::vector<double> times;
      if (kind == FULL_TURN) {
        takeTurn([&tcod](int number) { tcod.frame(number); }, frame, times);
      } else {
        takeTurn([&tcod](int number) { tcod.emptyFrame(number); }, frame, times);
      }
      const auto bytes = static_cast<ssize_t>(times.size() * sizeof(double));
      if (write(answers, times.data(), static_cast<std::size_t>(bytes)) != bytes) {
        return 1;
      }
    }
    return 0;
  }

  pid_t child = -1;
  int to_child = -1;
  int from_child = -1;
  int size[2] = {0, 0};
};

} // namespace

int main(int argc, char **argv) {
  const int frames = argc > 1 ? std::max(std::atoi(argv[1]), FRAMES_PER_TURN) : DEFAULT_FRAMES;
  vn::DrawingPath path = vn::DRAWING_PAINTED;
  if (argc > 2 && !vn::drawingPathFromName(argv[2], path)) {
    std::fprintf(stderr, "unknown drawing path '%s'\n", argv[2]);
    return 2;
  }
  TcodProcess tcod;
  if (!tcod.start(vn::findDataFile(vn::Config::getInstance().getFontFile()))) {
    std::fprintf(stderr, "libtcod's process did not start\n");
    return 1;
  }
  vn::Config::getInstance().setDrawingPath(path);
  vn::WorldManager::getInstance().startUp();
  if (vn::GraphicsManager::getInstance().startUp() != 0) {
    std::fprintf(stderr, "the graphics manager did not start (display? font?)\n");
    return 1;
  }
  // The engine's drawing viewport is its whole window (asking for the
  // window itself would hand it out and change the drawing path).
  engineFrame(0);
  GLint engine_viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, engine_viewport);
  std::vector<double> engine_times;
  std::vector<double> tcod_times;
  std::vector<double> engine_empty_times;
  std::vector<double> tcod_empty_times;
  int engine_frame = 1;
  while (static_cast<int>(engine_times.size()) < frames) {
    takeTurn(engineFrame, engine_frame, engine_times);
    takeTurn(engineEmptyFrame, engine_frame, engine_empty_times);
    if (!tcod.askForTurn(FULL_TURN, tcod_times) || !tcod.askForTurn(EMPTY_TURN, tcod_empty_times)) {
      std::fprintf(stderr, "libtcod's process stopped\n");
      return 1;
    }
  }
  std::printf("windows: engine %d x %d, libtcod %d x %d pixels\n", engine_viewport[2],
              engine_viewport[3], tcod.width(), tcod.height());
  const auto report = [](const char *name, const std::vector<double> &times) {
    std::printf("%-28s mean %.2f ms, median %.2f ms a frame\n", name, mean(times), median(times));
  };
  const std::string engine_name = "engine (" + vn::drawingPathName(path) + "):";
  report(engine_name.c_str(), engine_times);
  report("engine, empty frame:", engine_empty_times);
  std::printf("libtcod %d.%d.%d OpenGL 2:\n", TCOD_MAJOR_VERSION, TCOD_MINOR_VERSION,
              TCOD_PATCHLEVEL);
  report("libtcod:", tcod_times);
  report("libtcod, empty frame:", tcod_empty_times);
  std::printf("engine / libtcod: %.2f (means), %.2f (medians), %zu frames each\n",
              mean(engine_times) / mean(tcod_times), median(engine_times) / median(tcod_times),
              engine_times.size());
  std::printf("above the empty frame, engine / libtcod: %.2f (medians)\n",
              (median(engine_times) - median(engine_empty_times)) /
                  (median(tcod_times) - median(tcod_empty_times)));
  vn::GraphicsManager::getInstance().shutDown();
  vn::WorldManager::getInstance().shutDown();
  return 0;
}
