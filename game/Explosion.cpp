/*
 * Counts step events down from the sprite's frame count and marks the object for deletion when
 * none are left.
 */
#include "game/Explosion.h"

#include "game/Game.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/world/WorldManager.h"

Explosion::Explosion() : steps_left(0) {
  if (!setSpriteByLabel(*this, SPRITE_LABEL)) {
    vn::LogManager::getInstance().writeLog("Explosion::Explosion(): Warning! Sprite '%s' not found",
                                           SPRITE_LABEL.c_str());
    return;
  }
  setType(TYPE);
  registerInterest(vn::STEP_EVENT);
  // With 8 frames, the eighth step event brings this to 0 and ends the explosion. It is spectral,
  // so that it blocks nothing meanwhile.
  steps_left = getSprite()->getFrameCount();
  setSolidness(vn::SPECTRAL);
}

int Explosion::eventHandler(const vn::Event *event) {
  if (event->getType() != vn::STEP_EVENT) {
    return 0;
  }
  steps_left--;
  if (steps_left <= 0) {
    vn::WorldManager::getInstance().markForDelete(this);
  }
  return 1;
}
