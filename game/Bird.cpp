/*
 * Places birds beyond the right edge and settles what they run into. A bird moves left until an
 * out event finds it at a negative column, then the same object is placed at the entry again. On a
 * collision the player is checked first, and the sword is tried only when that contact killed
 * nobody. A sword kill creates the next bird and sends the points through the world manager.
 */
#include "game/Bird.h"

#include "game/EventClear.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/Points.h"
#include "game/Sword.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/WorldManager.h"

namespace {

// Three columns to the left in four steps.
const float BIRD_X_VELOCITY = -0.75f;
/// Entry rows start a quarter down the world and spread over a third of it.
const int ENTRY_TOP_DIVISOR = 4;
const int ENTRY_SPREAD_DIVISOR = 3;

bool isShownSword(const vn::Object *object) {
  const auto *sword = dynamic_cast<const Sword *>(object);
  return sword != nullptr && object->getType() == Sword::TYPE && sword->isShown();
}

} // namespace

// The sprite brings the box with it, so it is set before placeAtEntry looks for a free cell.
// setType replaces the type set by Enemy's constructor; collision code compares this string.
Bird::Bird() {
  if (setSpriteByLabel(*this, SPRITE_LABEL)) {
    setSpriteSlowdown(SPRITE_SLOWDOWN);
  } else {
    vn::LogManager::getInstance().writeLog("Bird::Bird(): Warning! sprite '%s' not found",
                                           SPRITE_LABEL.c_str());
  }
  registerInterest(CLEAR_EVENT);
  setSolidness(vn::SOFT);
  placeAtEntry();
  setType(TYPE);
  setXVelocity(BIRD_X_VELOCITY);
}

void Bird::placeAtEntry() {
  const vn::Box boundary = vn::WorldManager::getInstance().getBoundary();
  const int width = boundary.getHorizontal();
  const int height = boundary.getVertical();
  const int x = randomModulo(width) + width;
  // With 24 rows this is 6 plus 0 to 7, so rows 6 to 13.
  const int y = height / ENTRY_TOP_DIVISOR + randomModulo(height) / ENTRY_SPREAD_DIVISOR;
  moveToFreeCell(*this, vn::Position(x, y));
}

void Bird::onCollision(const vn::EventCollision *event) {
  if (touchPlayer(event)) {
    return;
  }
  // The sword may be either object of the event, so both orders are tried, the second only if the
  // first finds no shown sword.
  if (!meetSword(event->getObject1(), event->getObject2())) {
    meetSword(event->getObject2(), event->getObject1());
  }
}

void Bird::onOut(const vn::EventOut *) {
  if (getPosition().getX() < 0) {
    placeAtEntry();
  }
}

void Bird::onClear() {
  placeAtEntry();
  const vn::Position entry = getPosition();
  const int width = vn::WorldManager::getInstance().getBoundary().getHorizontal();
  // Shifting left by 0 to width - 1 spreads birds over the screen and the area right of it: with
  // width 80, entry column 80 can become 1 at the lowest.
  setPosition(vn::Position(entry.getX() - randomModulo(width), entry.getY()));
}

bool Bird::touchPlayer(const vn::EventCollision *event) {
  vn::Object *first = event->getObject1();
  vn::Object *second = event->getObject2();
  const vn::Object *player = first->getType() == Player::TYPE ? first : second;
  if (player->getType() != Player::TYPE) {
    return false;
  }
  const auto *attacker = dynamic_cast<const Player *>(player);
  const bool is_attacking = attacker != nullptr && attacker->isAttacking();
  // A bird in front of an attacking player is left to the sword.
  if (getPosition().getX() <= player->getPosition().getX() || !is_attacking) {
    vn::WorldManager &world_manager = vn::WorldManager::getInstance();
    world_manager.markForDelete(first);
    world_manager.markForDelete(second);
    return true;
  }
  return false;
}

bool Bird::meetSword(const vn::Object *sword, vn::Object *victim) {
  if (!isShownSword(sword)) {
    return false;
  }
  vn::WorldManager &world_manager = vn::WorldManager::getInstance();
  world_manager.markForDelete(victim);
  new Bird;
  const vn::EventView points(Points::SCORE_TAG, SWORD_POINTS, true);
  world_manager.onEvent(&points);
  return true;
}
