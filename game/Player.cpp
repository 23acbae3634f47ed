#include "game/Player.h"

#include "game/EventClear.h"
#include "game/Game.h"
#include "game/Menu.h"
#include "game/Missile.h"
#include "game/Platform.h"
#include "game/Points.h"
#include "game/Sword.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/world/Box.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/EventOut.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/Geometry.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/WorldManager.h"

namespace {

const vn::Position START_POSITION(10, 10);
const int PLAYER_ALTITUDE = 2;

const double JUMP_VELOCITY = -0.5;
const double RUN_INCREMENT = 0.25;
/// Running adds speed only while the player is slower than this.
const double RUN_LIMIT = 0.5;
const double GRAVITY = 0.025;
/// Gravity adds speed only while the player falls slower than this.
const double FALL_LIMIT = 0.5;
const double DRIFT_INCREMENT = 0.05;
/// The speed the world's scrolling pulls a resting player to.
const double DRIFT_VELOCITY = -0.25;

/// Steps the sword stays out after the last attack key event.
const int ATTACK_STEPS = 9;
/// The attack countdown stops falling below this, less one.
const int ATTACK_COUNTDOWN_FLOOR = -30;

/// Where the sword is kept, relative to the player.
const int SWORD_X_OFFSET = 3;
const int SWORD_Y_OFFSET = -1;

/// Velocities are stored in single precision but every change is worked out in
/// double precision, which sets where the drift and the running speed settle.
float changedVelocity(float velocity, double change) {
  return static_cast<float>(static_cast<double>(velocity) + change);
}

} // namespace

Player::Player() {
  if (setSpriteByLabel(*this, SPRITE_LABEL)) {
    setSpriteSlowdown(SPRITE_SLOWDOWN);
  } else {
    vn::LogManager::getInstance().writeLog("Player::Player(): Warning! sprite '%s' not found",
                                           SPRITE_LABEL.c_str());
  }
  setType(TYPE);
  setXVelocity(0);
  setAltitude(PLAYER_ALTITUDE);
  jump_count = 1;
  is_attacking = false;
  attack_countdown = 0;
  setPosition(START_POSITION);
  setYVelocity(0);
  registerInterest(vn::KEYBOARD_EVENT);
  registerInterest(vn::STEP_EVENT);
  // The world manager refuses this one and says so in the log; collisions
  // reach the player all the same.
  registerInterest(vn::COLLISION_EVENT);
  setAttacking(false);
  sword = new Sword;
}

// The game ends with the player. Its missiles, deleted after this walk, would
// make explosions that no one deletes: they go without one.
Player::~Player() {
  vn::WorldManager &world_manager = vn::WorldManager::getInstance();
  const vn::ObjectList objects = world_manager.getAllObjects(true);
  for (vn::ObjectListIterator it(&objects); !it.isDone(); it.next()) {
    vn::Object *object = it.currentObject();
    if (object->getType() == Menu::TYPE) {
      object->setActive(true);
    } else if (object != this) {
      if (auto *missile = dynamic_cast<Missile *>(object)) {
        missile->goWithTheGame();
      }
      world_manager.markForDelete(object);
    }
  }
}

int Player::eventHandler(const vn::Event *event) {
  const std::string type = event->getType();
  if (type == vn::STEP_EVENT) {
    onStep(static_cast<const vn::EventStep *>(event));
  } else if (type == vn::KEYBOARD_EVENT) {
    onKeyboard(static_cast<const vn::EventKeyboard *>(event));
  } else if (type == vn::COLLISION_EVENT) {
    onCollision(static_cast<const vn::EventCollision *>(event));
  } else if (type == vn::OUT_EVENT) {
    onOut(static_cast<const vn::EventOut *>(event));
  } else {
    return 0;
  }
  return 1;
}

int Player::getJumpCount() const {
  return jump_count;
}

void Player::setJumpCount(int new_jump_count) {
  jump_count = new_jump_count;
}

bool Player::isAttacking() const {
  return is_attacking;
}

void Player::setAttacking(bool new_is_attacking) {
  is_attacking = new_is_attacking;
}

void Player::onStep(const vn::EventStep *) {
  endGameWhenLost();
  countDownAttack();
  jump_count = 0;
  const vn::Position where = getPosition();
  sword->setPosition(vn::Position(where.getX() + SWORD_X_OFFSET, where.getY() + SWORD_Y_OFFSET));
  fall();
  drift();
}

void Player::onKeyboard(const vn::EventKeyboard *event) {
  switch (event->getKey()) {
  case vn::KEY_W:
    jump();
    break;
  case vn::KEY_A:
    runLeft();
    break;
  case vn::KEY_D:
    runRight();
    break;
  case vn::KEY_S:
    duck(event->getKeyboardAction());
    break;
  case vn::KEY_SPACE:
    attack();
    break;
  case vn::KEY_Q:
    vn::WorldManager::getInstance().markForDelete(this);
    break;
  default:
    break;
  }
}

void Player::onCollision(const vn::EventCollision *event) {
  const vn::Object *first = event->getObject1();
  const vn::Object *second = event->getObject2();
  const vn::Object *player = nullptr;
  const vn::Object *platform = nullptr;
  if (first->getType() == TYPE) {
    if (second->getType() == Platform::TYPE) {
      player = first;
      platform = second;
    }
  } else if (second->getType() == TYPE && first->getType() == Platform::TYPE) {
    player = second;
    platform = first;
  }
  // Only standing on a platform, not touching its side or underside, allows a jump.
  if (platform != nullptr && platform->getPosition().getY() > player->getPosition().getY()) {
    jump_count = 1;
  }
}

void Player::onOut(const vn::EventOut *) {
  const vn::Position where = getPosition();
  if (isLostAt(where)) {
    vn::WorldManager::getInstance().markForDelete(this);
  }
  addOutPoints();
  setPosition(vn::Position(RETURN_COLUMN, where.getY()));
  clearScreen();
}

// The world sends an out event only when the player's box crosses the
// boundary. A player that gets outside some other way (ducking into a smaller
// box on the bottom rows, drifting left while above the world) would otherwise
// fall for ever and the game would never end. It is not brought back to the
// return column: its move in this step is still to come, and from there it
// could cross an edge and leave a second time.
void Player::endGameWhenLost() {
  if (isOutsideWorld() && isLostAt(getPosition())) {
    vn::WorldManager::getInstance().markForDelete(this);
    addOutPoints();
    clearScreen();
  }
}

bool Player::isOutsideWorld() const {
  const vn::Box boundary = vn::WorldManager::getInstance().getBoundary();
  // A world of no cells (headless, with no window to size it) has no inside,
  // so there is nothing to have left.
  const bool world_is_empty = boundary.getHorizontal() <= 0 || boundary.getVertical() <= 0;
  return !world_is_empty && !vn::boxIntersectsBox(vn::getWorldBox(this), boundary);
}

/// Outside the world at the left or the bottom, the game is over; elsewhere
/// the player comes back.
bool Player::isLostAt(vn::Position where) const {
  return where.getX() <= 0 ||
         where.getY() >= vn::WorldManager::getInstance().getBoundary().getVertical();
}

void Player::addOutPoints() {
  const vn::EventView points(Points::SCORE_TAG, OUT_POINTS, true);
  vn::WorldManager::getInstance().onEvent(&points);
}

void Player::clearScreen() {
  const EventClear clear;
  vn::WorldManager::getInstance().onEvent(&clear);
}

void Player::jump() {
  if (jump_count > 0) {
    setYVelocity(static_cast<float>(JUMP_VELOCITY));
    jump_count = 0;
  }
}

void Player::runLeft() {
  if (getXVelocity() > -RUN_LIMIT) {
    setXVelocity(changedVelocity(getXVelocity(), -RUN_INCREMENT));
  }
}

void Player::runRight() {
  if (getXVelocity() < RUN_LIMIT) {
    setXVelocity(changedVelocity(getXVelocity(), RUN_INCREMENT));
  }
}

void Player::duck(int keyboard_action) {
  if (keyboard_action == vn::KEYBOARD_HELD) {
    changeSprite(DUCK_SPRITE_LABEL);
  } else if (keyboard_action == vn::KEYBOARD_RELEASED) {
    changeSprite(SPRITE_LABEL);
  }
}

void Player::attack() {
  sword->show();
  setAttacking(true);
  attack_countdown = ATTACK_STEPS;
}

void Player::countDownAttack() {
  if (attack_countdown >= ATTACK_COUNTDOWN_FLOOR) {
    attack_countdown--;
  }
  if (sword->isShown() && attack_countdown == 0) {
    setAttacking(false);
    sword->hide();
  }
}

void Player::fall() {
  if (getYVelocity() < FALL_LIMIT) {
    setYVelocity(changedVelocity(getYVelocity(), GRAVITY));
  }
}

void Player::drift() {
  if (getXVelocity() > DRIFT_VELOCITY) {
    setXVelocity(changedVelocity(getXVelocity(), -DRIFT_INCREMENT));
  } else if (getXVelocity() < 0) {
    setXVelocity(changedVelocity(getXVelocity(), DRIFT_INCREMENT));
  }
}

void Player::changeSprite(const std::string &label) {
  if (!setSpriteByLabel(*this, label)) {
    vn::LogManager::getInstance().writeLog("Player::Player(): Warning! sprite '%s' not found",
                                           label.c_str());
  }
}
