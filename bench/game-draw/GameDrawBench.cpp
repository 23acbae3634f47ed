// The bundled game's drawing time per frame in play: the game started as its
// program starts it, a new game begun, and frames stepped as the game loop
// steps them while a scripted player runs right, jumps and swings its sword.
// Each frame's drawing (the world's draw, finishing the drawing and showing
// it) is timed, painted and per cell taking turns a few frames at a time in
// one run. Run from the source folder (the game reads sprites/) with a display.
//
//   build/bench/vantrel-game-draw-bench [FRAMES]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <thread>
#include <vector>

#include "game/Game.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/world/WorldManager.h"

namespace {

using Clock = std::chrono::steady_clock;

const int DEFAULT_FRAMES = 600;
const int FRAMES_PER_TURN = 10;
const int FRAME_MILLISECONDS = 33;
// The scripted player: a jump and a swing every so many frames, running on.
const int JUMP_EVERY = 23;
const int SWING_EVERY = 17;

void sendKey(vn::Key key, vn::KeyboardAction action) {
  vn::EventKeyboard keyboard;
  keyboard.setKey(key);
  keyboard.setKeyboardAction(action);
  vn::InputManager::getInstance().onEvent(&keyboard);
}

void playerInput(int frame) {
  sendKey(vn::KEY_D, frame == 0 ? vn::KEYBOARD_PRESSED : vn::KEYBOARD_HELD);
  if (frame % JUMP_EVERY == 0) {
    sendKey(vn::KEY_W, vn::KEYBOARD_PRESSED);
  }
  if (frame % SWING_EVERY == 0) {
    sendKey(vn::KEY_SPACE, vn::KEYBOARD_PRESSED);
  }
}

// One frame as the game loop makes it; the drawing's milliseconds.
double frame(int number, int &step) {
  vn::InputManager::getInstance().getInput();
  playerInput(number);
  const vn::EventStep step_event(step++);
  vn::GameManager::getInstance().onEvent(&step_event);
  vn::WorldManager::getInstance().update();
  const Clock::time_point start = Clock::now();
  vn::WorldManager::getInstance().draw();
  vn::GraphicsManager::getInstance().finishDrawing();
  vn::GraphicsManager::getInstance().refreshDisplay();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double mean(const std::vector<double> &values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
  const int frames = argc > 1 ? std::max(std::atoi(argv[1]), FRAMES_PER_TURN) : DEFAULT_FRAMES;
  vn::GameManager &game_manager = vn::GameManager::getInstance();
  if (game_manager.startUp() != 0 || loadGameSprites() != 0) {
    std::fprintf(stderr, "the game did not start (display? sprites/ in the working folder?)\n");
    return 1;
  }
  startGame();
  vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  std::vector<double> painted;
  std::vector<double> per_cell;
  int step = 0;
  for (int number = 0; static_cast<int>(painted.size()) < frames; number++) {
    const bool painting = number / FRAMES_PER_TURN % 2 == 0;
    if (number % FRAMES_PER_TURN == 0) {
      graphics.setDrawingPath(painting ? vn::DRAWING_PAINTED : vn::DRAWING_PER_CELL);
    }
    const double milliseconds = frame(number, step);
    // The first frame of a turn settles the path in.
    if (number % FRAMES_PER_TURN != 0) {
      (painting ? painted : per_cell).push_back(milliseconds);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(FRAME_MILLISECONDS));
  }
  std::printf("game in play, drawing a frame painted: mean %.3f ms, median %.3f ms\n",
              mean(painted), median(painted));
  std::printf("game in play, drawing a frame per cell: mean %.3f ms, median %.3f ms\n",
              mean(per_cell), median(per_cell));
  std::printf("per cell / painted: %.1f (means), %zu frames each\n", mean(per_cell) / mean(painted),
              painted.size());
  game_manager.shutDown();
  return 0;
}
