#include "vantrel/platform/web/PageTurn.h"

#include <emscripten.h>

namespace vn {

namespace {
// Longer than a frame, so that a game that keeps up never pays for a turn.
const double MOST_MILLISECONDS_WITHOUT_TURN = 100;

double last_turn_end = 0;

// One animation frame loop for the page's life notes when each refresh
// begins and the refresh period (the median of the recent ones, so that a
// refresh the page missed does not count as one long period); a wait is
// woken by the first refresh closer to its end than the one after.
EM_ASYNC_JS(int, waitForRefreshNear, (double milliseconds), {
  if (typeof document === 'undefined' || typeof requestAnimationFrame === 'undefined' ||
      document.visibilityState === 'hidden') {
    return 0;
  }
  if (!Module.vantrelRefresh) {
    const refresh = {last: 0, period: 1000 / 60, periods: [], waiter: null};
    const PERIODS_KEPT = 15;
    const LONGEST_PERIOD = 100;
    const onRefresh = (time) => {
      const period = time - refresh.last;
      if (refresh.last > 0 && period > 0 && period < LONGEST_PERIOD) {
        refresh.periods.push(period);
        if (refresh.periods.length > PERIODS_KEPT) {
          refresh.periods.shift();
        }
        const sorted = [...refresh.periods].sort((a, b) => a - b);
        refresh.period = sorted[sorted.length >> 1];
      }
      refresh.last = time;
      const waiter = refresh.waiter;
      if (waiter && time >= waiter.end - refresh.period / 2) {
        waiter.wake();
      }
      requestAnimationFrame(onRefresh);
    };
    requestAnimationFrame(onRefresh);
    Module.vantrelRefresh = refresh;
  }
  const refresh = Module.vantrelRefresh;
  await new Promise((resolve) => {
    const backstop = setTimeout(() => waiter.wake(), milliseconds + 2 * refresh.period);
    const waiter = {
      end: performance.now() + milliseconds,
      wake: () => {
        clearTimeout(backstop);
        refresh.waiter = null;
        resolve();
      },
    };
    refresh.waiter = waiter;
  });
  return 1;
});
} // namespace

void givePageTurn(int milliseconds) {
  emscripten_sleep(static_cast<unsigned int>(milliseconds > 0 ? milliseconds : 0));
  last_turn_end = emscripten_get_now();
}

bool givePageTurnUntilRefresh(int milliseconds) {
  if (waitForRefreshNear(milliseconds) == 0) {
    return false;
  }
  last_turn_end = emscripten_get_now();
  return true;
}

void givePageTurnIfOverdue() {
  if (emscripten_get_now() - last_turn_end > MOST_MILLISECONDS_WITHOUT_TURN) {
    givePageTurn(0);
  }
}

} // namespace vn
