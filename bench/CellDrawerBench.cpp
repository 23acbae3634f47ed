#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics.hpp>
#include <time.h>

#include "TranslatedCellDrawer.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/DataFile.h"
#include "vantrel/platform/desktop/BatchedCellDrawer.h"
#include "vantrel/platform/desktop/PerCellDrawer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The default window and grid, laid out as the graphics manager lays them:
// whole-pixel text origins, a rectangle of one cell behind each character
// moved by the manager's insets, the characters twice the cell's width tall.
const unsigned int WINDOW_WIDTH = 1024;
const unsigned int WINDOW_HEIGHT = 768;
const int COLUMNS = 80;
const int ROWS = 24;
const float RECTANGLE_LEFT_INSET = 5;
const float RECTANGLE_TOP_INSET = 12;
const float RECTANGLE_HEIGHT_SHORTFALL = 1;
const unsigned int CHARACTER_SIZE = 24;

const sf::Color COLORS[] = {sf::Color::Black,  sf::Color::Red,  sf::Color::Green,
                            sf::Color::Yellow, sf::Color::Blue, sf::Color::Magenta,
                            sf::Color::Cyan,   sf::Color::White};
const int COLOR_COUNT = sizeof(COLORS) / sizeof(COLORS[0]);
const char FIRST_PRINTABLE = '!';
const int PRINTABLE_COUNT = '~' - '!' + 1;

// Frames drawn by one drawer before the next takes over; the first of them
// settles the drawer in and is not counted.
const int FRAMES_PER_TURN = 6;

/// Every cell of the screen, each character and colour moved on by `frame`.
std::vector<vn::CharacterCell> fullScreen(int frame) {
  const float cell_width = static_cast<float>(WINDOW_WIDTH) / COLUMNS;
  const float cell_height = static_cast<float>(WINDOW_HEIGHT) / ROWS;
  std::vector<vn::CharacterCell> cells;
  for (int y = 0; y < ROWS; y++) {
    for (int x = 0; x < COLUMNS; x++) {
      const int turn = y * COLUMNS + x + frame;
      const float left = static_cast<float>(static_cast<int>(static_cast<float>(x) * cell_width));
      const float top = static_cast<float>(static_cast<int>(static_cast<float>(y) * cell_height));
      vn::CharacterCell cell;
      cell.background = {left + cell_width / 2 - RECTANGLE_LEFT_INSET,
                         top + cell_height / 2 - RECTANGLE_TOP_INSET, cell_width,
                         cell_height - RECTANGLE_HEIGHT_SHORTFALL};
      cell.background_color = sf::Color::Black;
      cell.origin = {left, top};
      cell.code_point = static_cast<sf::Uint32>(FIRST_PRINTABLE + turn % PRINTABLE_COUNT);
      cell.color = COLORS[turn % COLOR_COUNT];
      cell.character_size = CHARACTER_SIZE;
      cells.push_back(cell);
    }
  }
  return cells;
}

// Box drawing, blocks and shades, Greek, arrows and Latin-1: first and count.
const sf::Uint32 UNICODE_RUNS[][2] = {
    {0x2500, 128}, {0x2580, 32}, {0x0391, 17}, {0x03B1, 25}, {0x2190, 10}, {0x00C0, 64}};
const int UNICODE_RUN_COUNT = sizeof(UNICODE_RUNS) / sizeof(UNICODE_RUNS[0]);

sf::Color anyColor(int turn, int salt) {
  return sf::Color(static_cast<sf::Uint8>(turn * 37 + salt),
                   static_cast<sf::Uint8>(turn * 11 + 3 * salt),
                   static_cast<sf::Uint8>(turn * 5 + 7 * salt));
}

/// `cells` of frame `frame` with characters beyond ASCII, each in a colour of
/// any value.
std::vector<vn::CharacterCell> withUnicode(std::vector<vn::CharacterCell> cells, int frame) {
  for (std::size_t index = 0; index < cells.size(); index++) {
    const int turn = static_cast<int>(index) + frame;
    const sf::Uint32 *run = UNICODE_RUNS[turn % UNICODE_RUN_COUNT];
    cells[index].code_point = run[0] + static_cast<sf::Uint32>(turn / UNICODE_RUN_COUNT) % run[1];
    cells[index].color = anyColor(turn, 0);
  }
  return cells;
}

/// `cells` of frame `frame`, each on a background of its own, never black.
std::vector<vn::CharacterCell> withBackgrounds(std::vector<vn::CharacterCell> cells, int frame) {
  const int background_salt = 101;
  for (std::size_t index = 0; index < cells.size(); index++) {
    const sf::Color color = anyColor(static_cast<int>(index) + frame, background_salt);
    cells[index].background_color = color == sf::Color::Black ? sf::Color(1, 1, 1) : color;
  }
  return cells;
}

std::vector<vn::CharacterCell> unicodeScreen(int frame) {
  return withBackgrounds(withUnicode(fullScreen(frame), frame), frame);
}

std::vector<vn::CharacterCell> asciiOnBackgrounds(int frame) {
  return withBackgrounds(fullScreen(frame), frame);
}

std::vector<vn::CharacterCell> unicodeOnBlack(int frame) {
  return withUnicode(fullScreen(frame), frame);
}

/// The processor time this thread has taken: the drawer's own work, without
/// that of the rasteriser's threads.
Seconds threadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return Seconds(static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9);
}

/// One of the compared drawers, and the time its counted frames took.
struct Turn {
  const char *name;
  std::unique_ptr<vn::CellDrawer> drawer;
  Seconds spent{};
};

/// A full 80 x 24 screen of changing characters at 1024 x 768, cleared,
/// drawn and shown by each cell drawer in turn on one window, so that the
/// machine's load falls on all alike: per cell (the reference), batched (one
/// draw call per character size), and each cell in a call of its own with its
/// translation, as sf::Text is drawn. Needs a display and the engine's font.
/// Figures are per frame; the ratios compare the
/// drawers within this run.
void fullScreenCellDrawers(benchmark::State &state) {
  sf::RenderWindow window(sf::VideoMode(WINDOW_WIDTH, WINDOW_HEIGHT), "bench");
  sf::Font font;
  if (!font.loadFromFile(vn::findDataFile(vn::Config::getInstance().getFontFile()))) {
    state.SkipWithError("the engine's font was not found");
    return;
  }
  Turn turns[] = {
      {"per_cell", std::make_unique<vn::PerCellDrawer>(window, font)},
      {"batched", std::make_unique<vn::BatchedCellDrawer>(window, font)},
      {"translated", std::make_unique<vn::TranslatedCellDrawer>(window, font)},
  };
  int frame = 0;
  auto drawFrame = [&window, &frame](vn::CellDrawer &drawer) {
    window.clear(sf::Color::Black);
    drawer.targetCleared(sf::Color::Black);
    for (const vn::CharacterCell &cell : fullScreen(frame++)) {
      drawer.draw(cell);
    }
    drawer.flush();
    window.display();
  };
  for (auto _ : state) {
    for (Turn &turn : turns) {
      drawFrame(*turn.drawer);
      const Clock::time_point start = Clock::now();
      for (int i = 1; i < FRAMES_PER_TURN; i++) {
        drawFrame(*turn.drawer);
      }
      turn.spent += Clock::now() - start;
    }
  }
  const double frames = static_cast<double>(state.iterations()) * (FRAMES_PER_TURN - 1);
  for (const Turn &turn : turns) {
    state.counters[std::string(turn.name) + "_ms"] = 1000 * turn.spent.count() / frames;
  }
  state.counters["per_cell_over_batched"] = turns[0].spent / turns[1].spent;
  state.counters["per_cell_over_translated"] = turns[0].spent / turns[2].spent;
}

/// The batched drawer's full screen of ASCII in the eight colours (as above)
/// and of Unicode characters in any colour on backgrounds of their own, taking
/// turns on one window; and, to tell the two changes apart, the ASCII screen
/// on those backgrounds and the Unicode one on black (the cleared colour,
/// whose rectangles are left out). Needs a display and the engine's font.
void fullScreenUnicodeBesideAscii(benchmark::State &state) {
  sf::RenderWindow window(sf::VideoMode(WINDOW_WIDTH, WINDOW_HEIGHT), "bench");
  sf::Font font;
  if (!font.loadFromFile(vn::findDataFile(vn::Config::getInstance().getFontFile()))) {
    state.SkipWithError("the engine's font was not found");
    return;
  }
  vn::BatchedCellDrawer drawer(window, font);
  using Screen = std::vector<vn::CharacterCell> (*)(int frame);
  struct Kind {
    const char *name;
    Screen screen;
    Seconds spent;
    Seconds thread_spent;
  };
  Kind kinds[] = {{"ascii", fullScreen, {}, {}},
                  {"unicode", unicodeScreen, {}, {}},
                  {"ascii_on_backgrounds", asciiOnBackgrounds, {}, {}},
                  {"unicode_on_black", unicodeOnBlack, {}, {}}};
  int frame = 0;
  auto drawFrame = [&](Screen screen) {
    window.clear(sf::Color::Black);
    drawer.targetCleared(sf::Color::Black);
    for (const vn::CharacterCell &cell : screen(frame++)) {
      drawer.draw(cell);
    }
    drawer.flush();
    window.display();
  };
  for (auto _ : state) {
    for (Kind &kind : kinds) {
      drawFrame(kind.screen);
      const Clock::time_point start = Clock::now();
      const Seconds thread_start = threadTime();
      for (int i = 1; i < FRAMES_PER_TURN; i++) {
        drawFrame(kind.screen);
      }
      kind.thread_spent += threadTime() - thread_start;
      kind.spent += Clock::now() - start;
    }
  }
  const double frames = static_cast<double>(state.iterations()) * (FRAMES_PER_TURN - 1);
  for (const Kind &kind : kinds) {
    state.counters[std::string(kind.name) + "_ms"] = 1000 * kind.spent.count() / frames;
    state.counters[std::string(kind.name) + "_thread_ms"] =
        1000 * kind.thread_spent.count() / frames;
  }
  state.counters["unicode_over_ascii"] = kinds[1].spent / kinds[0].spent;
  state.counters["backgrounds_over_ascii"] = kinds[2].spent / kinds[0].spent;
  state.counters["unicode_on_black_over_ascii"] = kinds[3].spent / kinds[0].spent;
}

} // namespace

BENCHMARK(fullScreenUnicodeBesideAscii)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(fullScreenCellDrawers)->Unit(benchmark::kMillisecond)->Iterations(20);
