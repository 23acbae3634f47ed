// The best frame pacing this machine allows: a program that does no work and
// sleeps to exact frame deadlines. It prints the monotonic time of each
// wake-up in nanoseconds, one a line, so that scripts/frame-pacing.py can show
// the game's frame periods beside the machine's own floor.
//
// With "swap", it opens a window of the game's size on the X display instead
// and shows it once, cleared, as the engine shows its window when it opens it.
// Then it clears it each frame, waits for the deadline as exactly as the game
// loop does and swaps the buffers: with the frame clock preloaded, as into
// the game, its swaps show the best that the display server allows a game
// that shows its frames at exact deadlines.
//
//   vantrel-timer-floor [FRAMES [FRAME_MILLISECONDS [swap]]]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/OpenGL.hpp>

#include "vantrel/core/Config.h"
#include "vantrel/platform/ExactWait.h"
#include "vantrel/platform/desktop/WakeUps.h"

namespace {

using Clock = std::chrono::steady_clock;

const int DEFAULT_FRAMES = 900;
const int DEFAULT_FRAME_MILLISECONDS = 33;
const unsigned int BITS_PER_PIXEL = 32;
const char *const SWAP_MODE = "swap";
const char *const SWAP_WINDOW_TITLE = "Vantrel swap floor";

std::int64_t monotonicNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

void sleepUntilMonotonic(std::int64_t nanoseconds) {
  std::this_thread::sleep_until(Clock::time_point(std::chrono::nanoseconds(nanoseconds)));
}

void printTime(std::int64_t nanoseconds) {
  std::printf("%lld\n", static_cast<long long>(nanoseconds));
}

void measureTimers(int frames, std::int64_t frame) {
  std::int64_t deadline = monotonicNanoseconds();
  for (int shown = 0; shown < frames; shown++) {
    deadline += frame;
    sleepUntilMonotonic(deadline);
    printTime(monotonicNanoseconds());
  }
}

void measureSwaps(int frames, std::int64_t frame) {
  const vn::Config &config = vn::Config::getInstance();
  sf::RenderWindow window(
      sf::VideoMode(static_cast<unsigned int>(config.getWindowHorizontalPixels()),
                    static_cast<unsigned int>(config.getWindowVerticalPixels()), BITS_PER_PIXEL),
      SWAP_WINDOW_TITLE, static_cast<sf::Uint32>(config.getWindowStyle()));
  // Shown once cleared as it opens, as the engine shows its window.
  window.clear();
  window.display();
  vn::askForPromptWakeUps();
  std::int64_t deadline = monotonicNanoseconds();
  for (int shown = 0; shown < frames; shown++) {
    deadline += frame;
    window.clear();
    glFlush();
    vn::waitExactlyUntil(deadline, vn::WAKE_LEAD_NANOSECONDS, monotonicNanoseconds,
                         sleepUntilMonotonic);
    window.display();
  }
}

} // namespace

int main(int argc, char *argv[]) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : DEFAULT_FRAMES;
  const std::int64_t frame =
      std::chrono::nanoseconds(
          std::chrono::milliseconds(argc > 2 ? std::atoi(argv[2]) : DEFAULT_FRAME_MILLISECONDS))
          .count();
  if (argc > 3 && std::string(argv[3]) == SWAP_MODE) {
    measureSwaps(frames, frame);
  } else {
    measureTimers(frames, frame);
  }
  return 0;
}
