// The cell painter alone, without any display: the full 80 x 24 redraw of
// changing characters (every cell another character and colour each frame,
// on black) painted into a 1024 x 768 picture, as the libtcod redraw bench
// draws it, by a painter alone and by one that shares its repaints out among
// a worker team (as the desktop's), taking turns frame by frame. Prints each
// one's median and tenth percentile milliseconds a frame.
//
//   build/bench/vantrel-paint-bench FONT_FILE [FRAMES]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/RandomCells.h"
#include "vantrel/platform/paint/CellPainter.h"
#include "vantrel/platform/paint/WorkerTeam.h"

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
  vn::WorkerTeam team(vn::WorkerTeam::helpersForThisMachine());
  vn::CellPainter alone;
  vn::CellPainter shared;
  shared.setTeam(&team);
  std::vector<double> times[2];
  vn::CellPainter *painters[] = {&alone, &shared};
  for (vn::CellPainter *painter : painters) {
    if (!painter->load(argv[1])) {
      std::fprintf(stderr, "no font in %s\n", argv[1]);
      return 1;
    }
    painter->resize(GRID.width, GRID.height, 1);
  }
  for (int frame = 0; frame < frames; frame++) {
    for (int turn = 0; turn < 2; turn++) {
      const Clock::time_point start = Clock::now();
      paintFrame(*painters[turn], frame);
      times[turn].push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  const char *const names[] = {"alone", "shared among the team's threads"};
  for (int turn = 0; turn < 2; turn++) {
    std::sort(times[turn].begin(), times[turn].end());
    std::printf(
        "full 80 x 24 paint, %s (%d): median %.3f ms, tenth percentile %.3f ms, %d frames\n",
        names[turn], turn == 0 ? 1 : team.getSize(), times[turn][times[turn].size() / 2],
        times[turn][times[turn].size() / 10], frames);
  }
  return 0;
}
