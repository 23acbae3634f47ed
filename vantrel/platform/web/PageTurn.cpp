#include "vantrel/platform/web/PageTurn.h"

#include <emscripten.h>

namespace vn {

namespace {
// Longer than a frame, so that a game that keeps up never pays for a turn.
const double MOST_MILLISECONDS_WITHOUT_TURN = 100;

double last_turn_end = 0;
} // namespace

void givePageTurn(int milliseconds) {
  emscripten_sleep(static_cast<unsigned int>(milliseconds > 0 ? milliseconds : 0));
  last_turn_end = emscripten_get_now();
}

void givePageTurnIfOverdue() {
  if (emscripten_get_now() - last_turn_end > MOST_MILLISECONDS_WITHOUT_TURN) {
    givePageTurn(0);
  }
}

} // namespace vn
