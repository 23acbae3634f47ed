/*
 * Sets up a non-solid scenery object that drifts left from beyond the right edge, and sends it
 * back there when an out event finds it at or past column 0.
 */
#include "game/Background.h"

#include "game/Game.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/world/EventOut.h"
#include "vantrel/world/WorldManager.h"

namespace {

const int BACKGROUND_ALTITUDE = 0;
/// How far right of the world the background's centre column starts.
const int START_COLUMNS_BEYOND = 10;
/// One cell every fourth step.
const float BACKGROUND_X_VELOCITY = -0.25f;

} // namespace

Background::Background() {
  setType(TYPE);
  // The sprite has to be set before placeAtStart(), which reads its height.
  if (setSpriteByLabel(*this, SPRITE_LABEL)) {
    setSpriteSlowdown(SPRITE_SLOWDOWN);
  } else {
    vn::LogManager::getInstance().writeLog(
        "Background::Background(): Warning! Sprite '%s' not found", SPRITE_LABEL.c_str());
  }
  setAltitude(BACKGROUND_ALTITUDE);
  setSolidness(vn::SPECTRAL);
  placeAtStart();
  setXVelocity(BACKGROUND_X_VELOCITY);
}

int Background::eventHandler(const vn::Event *event) {
  if (event->getType() != vn::OUT_EVENT) {
    return 0;
  }
  // An out event while it is still right of the world must not restart it.
  if (getPosition().getX() <= 0) {
    placeAtStart();
  }
  return 1;
}

void Background::placeAtStart() {
  const vn::Box boundary = vn::WorldManager::getInstance().getBoundary();
  // In an 80 x 24 world a 10-row sprite goes to (90, 19); without a sprite the row is 24.
  const int height = getSprite() == nullptr ? 0 : getSprite()->getHeight();
  setPosition(vn::Position(boundary.getHorizontal() + START_COLUMNS_BEYOND,
                           boundary.getVertical() - height / 2));
}
