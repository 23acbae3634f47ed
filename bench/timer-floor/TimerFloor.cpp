// The best frame pacing this machine's timers allow: a program that does no
// work and sleeps to exact frame deadlines. It prints the monotonic time of
// each wake-up in nanoseconds, one a line, so that scripts/frame-pacing.py can
// show the game's frame periods beside the machine's own floor.
//
//   vantrel-timer-floor [FRAMES [FRAME_MILLISECONDS]]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
const int DEFAULT_FRAMES = 900;
const int DEFAULT_FRAME_MILLISECONDS = 33;
} // namespace

int main(int argc, char *argv[]) {
  using Clock = std::chrono::steady_clock;
  const int frames = argc > 1 ? std::atoi(argv[1]) : DEFAULT_FRAMES;
  const std::chrono::milliseconds frame(argc > 2 ? std::atoi(argv[2]) : DEFAULT_FRAME_MILLISECONDS);
  Clock::time_point deadline = Clock::now();
  for (int shown = 0; shown < frames; shown++) {
    deadline += frame;
    std::this_thread::sleep_until(deadline);
    const auto woke =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch());
    std::printf("%lld\n", static_cast<long long>(woke.count()));
  }
  return 0;
}
