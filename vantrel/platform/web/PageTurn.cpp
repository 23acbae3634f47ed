#include "vantrel/platform/web/PageTurn.h"

#include <emscripten.h>

namespace vn {

namespace {
// Longer than a frame, so that a game that keeps up never pays for a turn.
const double MOST_MILLISECONDS_WITHOUT_TURN = 100;

double last_turn_end = 0;

// Follows the display's refreshes with one animation frame loop for the
// page's life, noting when the last one began, whether it is still to be
// painted (its animation frames are running), the refresh period (the median
// of the recent ones, so that a refresh the page missed does not count as a
// long period), and what waits for a refresh. Started on first use; 0 where
// the page gets no animation frames (no page, or a hidden tab).
EM_JS(int, vn_page_refreshes, (), {
  if (typeof document === 'undefined' || typeof requestAnimationFrame === 'undefined' ||
      document.visibilityState === 'hidden') {
    return 0;
  }
  if (Module.vantrelRefreshes) {
    return 1;
  }
  const refreshes = {last: 0, unpainted: false, period: 1000 / 60, periods: [], waiters: []};
  const PERIODS_KEPT = 15;
  const LONGEST_PERIOD = 100;
  // Posted from an animation frame, a message arrives once the refresh is painted.
  const painted = new MessageChannel();
  painted.port1.onmessage = () => { refreshes.unpainted = false; };
  const onRefresh = (time) => {
    const period = time - refreshes.last;
    if (refreshes.last > 0 && period > 0 && period < LONGEST_PERIOD) {
      refreshes.periods.push(period);
      if (refreshes.periods.length > PERIODS_KEPT) {
        refreshes.periods.shift();
      }
      const sorted = [...refreshes.periods].sort((a, b) => a - b);
      refreshes.period = sorted[sorted.length >> 1];
    }
    refreshes.last = time;
    refreshes.unpainted = true;
    painted.port2.postMessage(0);
    // A program woken here may wait again at once, on a fresh list.
    const due = refreshes.waiters;
    refreshes.waiters = [];
    for (const waiter of due) {
      if (!waiter(time)) {
        refreshes.waiters.push(waiter);
      }
    }
    requestAnimationFrame(onRefresh);
  };
  requestAnimationFrame(onRefresh);
  Module.vantrelRefreshes = refreshes;
  return 1;
});

// Whether the refresh whose animation frames are running is the one nearest
// to `milliseconds` from now: no later one begins less than half a period
// before then.
EM_JS(int, vn_page_refresh_running_is_nearest, (double milliseconds), {
  const refreshes = Module.vantrelRefreshes;
  return refreshes.unpainted &&
      refreshes.last + refreshes.period / 2 >= performance.now() + milliseconds ? 1 : 0;
});

// Without `until_refresh`, waits `milliseconds` on a timer, but returns in an
// animation frame that comes after then: after a key press the browser holds
// timers back until it has painted the next refresh, which would leave the
// frame no time. With it, waits for the first refresh to begin no more than
// half a period before then and returns in its animation frame; or on a
// timer two periods after then, should no refresh come. Resumes the program
// as emscripten_sleep does, through callUserCallback (which emscripten_sleep,
// used below, brings into the page), so that the runtime exits when the
// program has ended; its name is among ASYNCIFY_IMPORTS (Platform.cmake).
EM_JS(void, vn_page_wait, (double milliseconds, int until_refresh), {
  Asyncify.handleSleep((wakeUp) => {
    const refreshes = Module.vantrelRefreshes;
    const end = performance.now() + milliseconds;
    let waiting = true;
    const wake = () => {
      waiting = false;
      callUserCallback(wakeUp);
    };
    const timer = setTimeout(wake, until_refresh ? milliseconds + 2 * refreshes.period : milliseconds);
    refreshes.waiters.push((time) => {
      const due = until_refresh ? time >= end - refreshes.period / 2 : performance.now() >= end;
      if (waiting && due) {
        clearTimeout(timer);
        wake();
      }
      return !waiting;
    });
  });
});
} // namespace

void givePageTurn(int milliseconds) {
  const double asked = milliseconds > 0 ? milliseconds : 0;
  if (vn_page_refreshes() != 0) {
    vn_page_wait(asked, 0);
  } else {
    emscripten_sleep(static_cast<unsigned int>(asked));
  }
  last_turn_end = emscripten_get_now();
}

bool givePageTurnUntilRefresh(int milliseconds) {
  if (vn_page_refreshes() == 0) {
    return false;
  }
  const double asked = milliseconds > 0 ? milliseconds : 0;
  if (vn_page_refresh_running_is_nearest(asked) == 0) {
    vn_page_wait(asked, 1);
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
