#include "game/Platform.h"

#include "game/EventClear.h"
#include "game/Game.h"
#include "game/Points.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/world/EventOut.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/WorldManager.h"

namespace {

/// One cell every second step.
const float PLATFORM_X_VELOCITY = -0.5f;
/// Platforms numbered above this first enter from the right, then scatter.
const int LAST_DIRECTLY_SCATTERED = 15;
/// Random columns added to a platform's scatter column.
const int SCATTER_JITTER = 5;
/// Rows kept free of platforms at the top of the world.
const int TOP_ROWS_KEPT_FREE = 4;
/// Scatter rows spread over a third, entry rows over half of the rows below those.
const int SCATTER_ROW_DIVISOR = 3;
const int ENTRY_ROW_DIVISOR = 2;

/// A random row counted up from the bottom of a world `height` rows high.
int randomRowFromBottom(int height, int divisor) {
  return height - (randomModulo(height - TOP_ROWS_KEPT_FREE) + TOP_ROWS_KEPT_FREE) / divisor;
}

} // namespace

Platform::Platform(int number) {
  if (setSpriteByLabel(*this, SPRITE_LABEL)) {
    setSpriteSlowdown(SPRITE_SLOWDOWN);
  } else {
    vn::LogManager::getInstance().writeLog("Platform::Platform(): Warning! sprite '%s' not found",
                                           SPRITE_LABEL.c_str());
  }
  setType(TYPE);
  setXVelocity(PLATFORM_X_VELOCITY);
  setYVelocity(0);
  registerInterest(CLEAR_EVENT);
  platform_number = number;
  placeByNumber(number);
}

int Platform::eventHandler(const vn::Event *event) {
  const std::string type = event->getType();
  if (type == vn::OUT_EVENT) {
    onOut();
  } else if (type == CLEAR_EVENT) {
    onClear();
  } else if (type != vn::STEP_EVENT) {
    return 0;
  }
  return 1;
}

void Platform::placeByNumber(int number) {
  if (number > LAST_DIRECTLY_SCATTERED) {
    placeAtEntry();
  }
  const vn::Box boundary = vn::WorldManager::getInstance().getBoundary();
  const int width = boundary.getHorizontal();
  const int jitter = randomModulo(SCATTER_JITTER);
  // Scatters the platforms along the width by number alone.
  const int x = jitter + ((width % number) * width) / number;
  const int y = randomRowFromBottom(boundary.getVertical(), SCATTER_ROW_DIVISOR);
  moveToFreeCell(*this, vn::Position(x, y));
}

void Platform::placeAtEntry() {
  const vn::Box boundary = vn::WorldManager::getInstance().getBoundary();
  const int width = boundary.getHorizontal();
  const int x = randomModulo(width) + width;
  const int y = randomRowFromBottom(boundary.getVertical(), ENTRY_ROW_DIVISOR);
  moveToFreeCell(*this, vn::Position(x, y));
}

void Platform::onOut() {
  // Out events also come when a missile knocks the platform to the right.
  if (getPosition().getX() >= 0) {
    return;
  }
  placeAtEntry();
  const vn::EventView points(Points::SCORE_TAG, OUT_POINTS, true);
  vn::WorldManager::getInstance().onEvent(&points);
}

void Platform::onClear() {
  placeByNumber(platform_number);
}
