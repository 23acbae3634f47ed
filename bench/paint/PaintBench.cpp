// The cell painter alone, without any display: the full 80 x 24 redraw of
// changing characters (every cell another character and colour each frame,
// on black) painted into a 1024 x 768 picture, as the libtcod redraw bench
// draws it. Prints the median and tenth percentile milliseconds a frame.
//
//   build/bench/vantrel-paint-bench FONT_FILE [FRAMES]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/RandomCells.h"
#include "vantrel/platform/paint/CellPainter.h"

namespace {

using Clock = std::chrono::steady_clock;

const vn::test::WindowGrid GRID = {1024, 768, 80, 24};
const char FIRST_PRINTABLE = '!';
const int PRINTABLE_COUNT = '~' - '!' + 1;
const vn::Rgb BLACK = {0, 0, 0};
const vn::Rgb COLORS[] = {{255, 0, 0},   {0, 255, 0},   {255, 255, 0},  {0, 0, 255},
                          {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
const int COLOR_COUNT = sizeof COLORS / sizeof COLORS[0];
const int DEFAULT_FRAMES = 300;

void paintFrame(vn::CellPainter &painter, int frame) {
  painter.clear(BLACK);
  for (int row = 0; row < GRID.rows; row++) {
    for (int column = 0; column < GRID.columns; column++) {
      const int cell = row * GRID.columns + column;
      painter.paint(vn::test::cellInGrid(
          GRID, column, row,
          static_cast<std::uint32_t>(FIRST_PRINTABLE + (cell + frame) % PRINTABLE_COUNT),
          COLORS[(cell + frame) % COLOR_COUNT], BLACK));
    }
  }
  painter.finish();
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FONT_FILE [FRAMES]\n", argv[0]);
    return 2;
  }
  const int frames = argc > 2 ? std::max(std::atoi(argv[2]), 1) : DEFAULT_FRAMES;
  vn::CellPainter painter;
  if (!painter.load(argv[1])) {
    std::fprintf(stderr, "no font in %s\n", argv[1]);
    return 1;
  }
  painter.resize(GRID.width, GRID.height, 1);
  std::vector<double> times;
  for (int frame = 0; frame < frames; frame++) {
    const Clock::time_point start = Clock::now();
    paintFrame(painter, frame);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("full 80 x 24 paint: median %.3f ms, tenth percentile %.3f ms, %d frames\n",
              times[times.size() / 2], times[times.size() / 10], frames);
  return 0;
}
