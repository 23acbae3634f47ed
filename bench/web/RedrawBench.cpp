// Figures for the web back-end, printed to the page's console: the full
// 80 x 24 redraw per frame (painting only, with glyph rasterisation from a
// fresh atlas, and putting the picture on the canvas with a pixel read back;
// ASCII in the eight colours and characters beyond it in any colour on
// backgrounds of their own, taking turns), a frame in which one cell changes,
// and the frame period of a loop that only sleeps to 33 ms deadlines, the
// floor under any game's. At the page's pixel ratio, 1 in headless chromium.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <emscripten.h>

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/SystemClock.h"
#include "vantrel/platform/paint/CellPainter.h"

namespace {

const int COLUMNS = 80;
const int ROWS = 24;
const int WINDOW_WIDTH = 1024;
const int WINDOW_HEIGHT = 768;
// 1024 / 80 makes columns 12.8 pixels wide, so most cells start at a fractional x; 768 / 24 makes
// rows exactly 32 pixels high.
const float CELL_WIDTH = static_cast<float>(WINDOW_WIDTH) / COLUMNS;
const float CELL_HEIGHT = static_cast<float>(WINDOW_HEIGHT) / ROWS;
const unsigned int CHARACTER_SIZE = 24;
const char *const FONT_FILE = "vn-font.ttf";
const int FRAME_MILLISECONDS = 33;
const int DRAW_FRAMES = 300;
const int COLD_FRAMES = 30;
const int PACED_FRAMES = 300;
// One millisecond above the paced loop's 33 ms period, so that a wake-up a fraction late does not
// count. The same limit serves every series in report().
const double LATE_MILLISECONDS = 34;
const double PERCENTILE_99 = 0.99;
const int PRINTABLE_FIRST = '!';
// From '!' (33) to '~' (126). The space is left out, so every ASCII cell has a glyph to paint.
const int PRINTABLE_COUNT = 94;
const vn::Rgb BLACK = {0, 0, 0};
const vn::Rgb COLORS[] = {{255, 0, 0},   {0, 255, 0},   {255, 255, 0},  {0, 0, 255},
                          {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// Box drawing, blocks, shades, Greek, arrows and Latin-1: first and count.
const std::uint32_t UNICODE_RUNS[][2] = {
    {0x2500, 128}, {0x2580, 32}, {0x0391, 17}, {0x03B1, 25}, {0x2190, 10}, {0x00C0, 64}};
// Must equal the number of rows in UNICODE_RUNS; a larger value would index past its end.
const int UNICODE_RUN_COUNT = 6;

// Each turn moves to the next run, and each sixth turn to the next character within the runs,
// wrapping at a run's own length. Turn 13 picks run 1 and offset 2, which is 0x2582. A negative
// turn would index before the array.
std::uint32_t unicodeCharacter(int turn) {
  const std::uint32_t *run = UNICODE_RUNS[turn % UNICODE_RUN_COUNT];
  return run[0] + static_cast<std::uint32_t>(turn / UNICODE_RUN_COUNT) % run[1];
}

// The casts keep the low eight bits, so channels wrap instead of saturating: turn 10 with salt 0
// gives 370, 110 and 50, stored as 114, 110 and 50.
vn::Rgb anyColor(int turn, int salt) {
  return {static_cast<std::uint8_t>(turn * 37 + salt), static_cast<std::uint8_t>(turn * 11 + 3 * salt),
          static_cast<std::uint8_t>(turn * 5 + 7 * salt)};
}

// Every cell of the grid, each frame another character and colour.
vn::CellPicture cellOf(int column, int row, int frame) {
  const float left = static_cast<float>(column) * CELL_WIDTH;
  const float top = static_cast<float>(row) * CELL_HEIGHT;
  const int turn = column + row + frame;
  return {{left, top, CELL_WIDTH, CELL_HEIGHT - 1},
          BLACK,
          left,
          top,
          static_cast<std::uint32_t>(PRINTABLE_FIRST + turn % PRINTABLE_COUNT),
          COLORS[turn % 7],
          CHARACTER_SIZE,
          column,
          row};
}

// The same cell, a character beyond ASCII in any colour on its own background.
vn::CellPicture unicodeCellOf(int column, int row, int frame) {
  vn::CellPicture cell = cellOf(column, row, frame);
  const int turn = column + row + frame;
  cell.code_point = unicodeCharacter(turn);
  cell.color = anyColor(turn, 0);
  // For the same turn, salt 101 shifts the channels by 101, 47 and 195 modulo 256, so the
  // background never equals the character's colour.
  cell.background_color = anyColor(turn, 101);
  return cell;
}

using CellMaker = vn::CellPicture (*)(int column, int row, int frame);

void forEachCell(int frame, const std::function<void(const vn::CellPicture &)> &draw,
                 CellMaker make = cellOf) {
  for (int row = 0; row < ROWS; row++) {
    for (int column = 0; column < COLUMNS; column++) {
      draw(make(column, row, frame));
    }
  }
}

// Reading a pixel back waits for the canvas to have taken the picture.
void readOnePixel() {
  EM_ASM({ document.getElementById('canvas').getContext('2d').getImageData(0, 0, 1, 1); });
}

// The 0.0 makes the sum a double. An empty list would divide zero by zero.
double mean(const std::vector<double> &values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Takes its own copy to sort, so the caller's samples keep their order. The list must not be
// empty, as size() - 1 would wrap round. With 300 samples the p99 index is 0.99 * 299 = 296.01,
// cut to 296, which leaves three samples above it; with 30 it is 28, the second slowest. The
// median of an even count is the upper of the two middle samples.
void report(const char *what, std::vector<double> milliseconds) {
  std::sort(milliseconds.begin(), milliseconds.end());
  const double p99 = milliseconds[static_cast<std::size_t>(
      PERCENTILE_99 * static_cast<double>(milliseconds.size() - 1))];
  const auto late = std::count_if(milliseconds.begin(), milliseconds.end(),
                                  [](double value) { return value > LATE_MILLISECONDS; });
  std::printf("bench: %s: mean %.2f ms, median %.2f ms, p99 %.2f ms, over %.0f ms %.1f %%, "
              "%zu frames\n",
              what, mean(milliseconds), milliseconds[milliseconds.size() / 2], p99, LATE_MILLISECONDS,
              100.0 * static_cast<double>(late) / static_cast<double>(milliseconds.size()),
              milliseconds.size());
}

// The pause after each frame falls outside the timed span, so it is not part of the figures.
std::vector<double> timeFrames(int frames, const std::function<void(int)> &frame_work) {
  std::vector<double> milliseconds;
  for (int frame = 0; frame < frames; frame++) {
    const double start = emscripten_get_now();
    frame_work(frame);
    milliseconds.push_back(emscripten_get_now() - start);
    vn::sleepMilliseconds(1);
  }
  return milliseconds;
}

} // namespace

int main() {
  std::unique_ptr<vn::CellSurface> surface = vn::makeCellSurface();
  const vn::SurfaceSettings settings = {
      WINDOW_WIDTH, WINDOW_HEIGHT, "Vantrel redraw bench", 0, true, FONT_FILE, vn::DRAWING_PAINTED,
      COLUMNS,      ROWS};
  if (surface->open(settings) != vn::CellSurface::OPENED) {
    std::printf("bench: the surface did not open\n");
    return 1;
  }
  report("full redraw, painting", timeFrames(DRAW_FRAMES, [&](int frame) {
           surface->clear(BLACK);
           forEachCell(frame, [&](const vn::CellPicture &cell) { surface->draw(cell); });
           surface->finishDrawing();
         }));
  report("full redraw, painting and putImageData, a pixel read back",
         timeFrames(DRAW_FRAMES, [&](int frame) {
           surface->clear(BLACK);
           forEachCell(frame, [&](const vn::CellPicture &cell) { surface->draw(cell); });
           surface->present();
           readOnePixel();
         }));
  report("one cell changed, painting and putImageData, a pixel read back",
         timeFrames(DRAW_FRAMES, [&](int frame) {
           surface->clear(BLACK);
           forEachCell(0, [&](const vn::CellPicture &cell) {
             surface->draw(cell.column == frame % COLUMNS && cell.row == 0 ? cellOf(0, 0, frame)
                                                                           : cell);
           });
           surface->present();
           readOnePixel();
         }));
  // Taking turns frame by frame, so that the machine's load falls on both alike.
  std::vector<double> ascii_frames;
  std::vector<double> unicode_frames;
  // Every glyph of the turns rasterised beforehand, as in the frames above.
  for (int frame = 0; frame < DRAW_FRAMES; frame += COLUMNS) {
    for (CellMaker make : {cellOf, unicodeCellOf}) {
      forEachCell(frame, [&](const vn::CellPicture &cell) { surface->draw(cell); }, make);
    }
  }
  for (int frame = 0; frame < DRAW_FRAMES; frame++) {
    for (CellMaker make : {cellOf, unicodeCellOf}) {
      std::vector<double> &frames = make == cellOf ? ascii_frames : unicode_frames;
      frames.push_back(timeFrames(1, [&](int) {
                         surface->clear(BLACK);
                         forEachCell(
                             frame, [&](const vn::CellPicture &cell) { surface->draw(cell); },
                             make);
                         surface->finishDrawing();
                       }).front());
    }
  }
  report("full redraw, painting ASCII in the eight colours (turns)", ascii_frames);
  report("full redraw, painting Unicode in RGB on RGB backgrounds (turns)", unicode_frames);
  std::printf("bench: Unicode / ASCII redraw: %.2f\n", mean(unicode_frames) / mean(ascii_frames));
  report("full redraw, painting with every glyph rasterised afresh",
         timeFrames(COLD_FRAMES, [&](int frame) {
           vn::CellPainter painter;
           painter.load(FONT_FILE);
           painter.resize(WINDOW_WIDTH, WINDOW_HEIGHT, 1);
           painter.clear(BLACK);
           forEachCell(frame, [&](const vn::CellPicture &cell) { painter.paint(cell); });
           painter.finish();
         }));

  std::vector<double> periods;
  double last = emscripten_get_now();
  double deadline = last;
  for (int frame = 0; frame < PACED_FRAMES; frame++) {
    deadline += FRAME_MILLISECONDS;
    vn::sleepMilliseconds(static_cast<int>(deadline - emscripten_get_now()));
    const double now = emscripten_get_now();
    periods.push_back(now - last);
    last = now;
  }
  report("frame period of a loop that only sleeps to 33 ms deadlines", periods);
  std::printf("bench: done\n");
  return 0;
}
