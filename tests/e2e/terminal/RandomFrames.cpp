// Draws seeded random frames in the terminal through the graphics manager,
// for a test that reads the screen: after each frame it writes a marker (a
// window title, "vn-frame N") and waits for a byte on standard input.
//
//   vantrel-terminal-random-frames SEED FRAMES painted|per-cell

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <poll.h>
#include <unistd.h>

#include "vantrel/core/Config.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/platform/Rgb.h"

namespace {

// Keeps its own grid of cells, alters it for each frame and then draws the whole grid through the
// graphics manager. All random choices come from one generator seeded on the command line, so
// adding, removing or reordering a draw changes what the same seed shows from there on.
const int COLUMNS = 40;
const int ROWS = 12;
// The blank stands twice among the 13 entries, so it is picked twice as often as any other
// character.
const char32_t CHARACTERS[] = {U' ',      U' ',      U'a',      U'Z',      U'#',
                               U'~',      U'.',      U'\u2591', U'\u2592', U'\u2588',
                               U'\u2500', U'\u2502', U'\u00e9'};

struct Cell {
  char32_t character;
  vn::Rgb color;
  vn::Rgb background;
};

vn::Rgb randomColor(std::mt19937 &random) {
  // Mostly a few colours, as games draw, now and then any.
  static const vn::Rgb FEW[] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 255, 255}, {40, 40, 90}};
  // 0 to 4 index FEW and 5 or 6 ask for an arbitrary colour, so five picks in seven reuse a listed
  // one; the bounds must follow FEW's length.
  std::uniform_int_distribution<int> pick(0, 6);
  const int chosen = pick(random);
  if (chosen < 5) {
    return FEW[chosen];
  }
  std::uniform_int_distribution<int> channel(0, 255);
  // Braces evaluate left to right, which fixes which draw becomes which channel.
  return {static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)),
          static_cast<std::uint8_t>(channel(random))};
}

Cell randomCell(std::mt19937 &random) {
  std::uniform_int_distribution<std::size_t> character(0, std::size(CHARACTERS) - 1);
  return {CHARACTERS[character(random)], randomColor(random), randomColor(random)};
}

/// Changes a few cells, or now and then all of them.
void change(std::vector<Cell> &cells, std::mt19937 &random) {
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> count(0, 30);
  // Needs a non-empty grid, since size() - 1 would wrap around at zero.
  std::uniform_int_distribution<std::size_t> place(0, cells.size() - 1);
  if (kind(random) == 0) {
    for (Cell &cell : cells) {
      cell = randomCell(random);
    }
    return;
  }
  // The same place can come up twice, so this is an upper limit; a count of 0 repeats the previous
  // frame.
  for (int changed = count(random); changed > 0; changed--) {
    cells[place(random)] = randomCell(random);
  }
}

void waitForByte() {
  pollfd input = {STDIN_FILENO, POLLIN, 0};
  char byte = 0;
  while (poll(&input, 1, -1) >= 0 && read(STDIN_FILENO, &byte, 1) != 1) {
  }
}

} // namespace

int main(int argc, char *argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SEED FRAMES painted|per-cell\n", argv[0]);
    return 2;
  }
  std::mt19937 random(static_cast<unsigned int>(std::atoi(argv[1])));
  const int frames = std::atoi(argv[2]);
  vn::Config &config = vn::Config::getInstance();
  config.setPlatform(vn::SURFACE_TERMINAL);
  config.setWindowHorizontalChars(COLUMNS);
  config.setWindowVerticalChars(ROWS);
  vn::DrawingPath path = vn::DRAWING_PAINTED;
  vn::drawingPathFromName(argv[3], path);
  config.setDrawingPath(path);
  vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  if (graphics.startUp() != 0) {
    return 1;
  }
  std::vector<Cell> cells(COLUMNS * ROWS, Cell{U' ', {255, 255, 255}, {0, 0, 0}});
  for (int frame = 0; frame < frames; frame++) {
    change(cells, random);
    for (int row = 0; row < ROWS; row++) {
      for (int column = 0; column < COLUMNS; column++) {
        // Cells lie row after row: column 5 of row 2 is index 2 * 40 + 5 = 85.
        const Cell &cell = cells[static_cast<std::size_t>(row * COLUMNS + column)];
        graphics.drawCh(vn::Position(column, row), cell.character, cell.color, cell.background);
      }
    }
    graphics.refreshDisplay();
    // The escape sequence that sets a terminal's title, sent after the refresh; numbering starts
    // at 0.
    const std::string marker = "\x1b]2;vn-frame " + std::to_string(frame) + "\x07";
    if (write(STDOUT_FILENO, marker.data(), marker.size()) < 0) {
      return 1;
    }
    waitForByte();
  }
  graphics.shutDown();
  return 0;
}
