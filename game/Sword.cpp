/*
 * Sets up a soft sword that starts hidden, then lets show() and hide() switch its visibility and
 * its is_shown flag together.
 */
#include "game/Sword.h"

#include "game/Game.h"
#include "vantrel/core/LogManager.h"

namespace {

/// Drawn under the player.
const int SWORD_ALTITUDE = 1;

} // namespace

Sword::Sword() : is_shown(false) {
  if (setSpriteByLabel(*this, SPRITE_LABEL)) {
    setSpriteSlowdown(SPRITE_SLOWDOWN);
  } else {
    vn::LogManager::getInstance().writeLog("Sword::Sword(): Warning! sprite '%s' not found",
                                           SPRITE_LABEL.c_str());
  }
  setType(TYPE);
  setSolidness(vn::SOFT);
  setAltitude(SWORD_ALTITUDE);
  setVisible(false);
}

void Sword::show() {
  setVisible(true);
  is_shown = true;
}

void Sword::hide() {
  setVisible(false);
  is_shown = false;
}

bool Sword::isShown() const {
  return is_shown;
}

// Changes the flag alone; the sword's visibility stays as it was, unlike with show() and hide().
void Sword::setShown(bool new_is_shown) {
  is_shown = new_is_shown;
}
