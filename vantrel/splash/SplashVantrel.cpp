#include "vantrel/splash/SplashVantrel.h"

#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/splash/Splash.h"
#include "vantrel/world/Box.h"
#include "vantrel/world/WorldManager.h"

namespace vn {

namespace {

const int FLYING_WIDTH = 11;
const int FLYING_HEIGHT = 7;

const char *const WINGS_UP[FLYING_HEIGHT] = {
    " .-.   .-. ", "(   'o'   )", " `-.(=).-' ", "    (#)    ",
    "    (=)    ", "    (#)    ", "     V     ",
};

const char *const WINGS_DOWN[FLYING_HEIGHT] = {
    "           ", "    'o'    ", " .-.(=).-. ", "(   )#(   )",
    " `-'(=)`-' ", "    (#)    ", "     V     ",
};

const int RESTING_WIDTH = 9;
const int RESTING_HEIGHT = 6;

// The body sits one column right of the centre, so that after the step one
// column left it stays where the flying body was.
const char *const RESTING[RESTING_HEIGHT] = {
    "    'o'  ", "   .(=). ", "  ( (#) )", "  ( (=) )", "   '(#)' ", "     V   ",
};

// The wings change every this many steps.
const int WING_BEAT_STEPS = 2;

// The insect starts this many rows below the view's bottom edge.
const int START_BELOW_VIEW = 6;

// It rises to its target over this many steps, rests when its countdown
// reaches REST_COUNTDOWN and ends the splash at END_COUNTDOWN.
const int FLIGHT_STEPS = 30;
const int REST_COUNTDOWN = -15;
const int END_COUNTDOWN = -45;

} // namespace

SplashVantrel::SplashVantrel(Position target)
    : target(target), countdown(FLIGHT_STEPS),
      figure(buildSprite(FLYING_WIDTH, FLYING_HEIGHT, BLUE, {WINGS_UP, WINGS_DOWN})) {
  setSprite(figure.get(), true);
  setSpriteSlowdown(WING_BEAT_STEPS);
  setType("SplashVantrel");
  setSolidness(SPECTRAL);

  const Box view = WorldManager::getInstance().getView();
  const int start_y = view.getCorner().getY() + view.getVertical() + START_BELOW_VIEW;
  setPosition(Position(target.getX(), start_y));
  setYVelocity(-static_cast<float>(start_y - target.getY()) / FLIGHT_STEPS);

  registerInterest(STEP_EVENT);
  registerInterest(KEYBOARD_EVENT);
}

int SplashVantrel::eventHandler(const Event *event) {
  if (event->getType() == KEYBOARD_EVENT) {
    endSplash();
    return 1;
  }
  if (event->getType() == STEP_EVENT) {
    step();
    return 1;
  }
  return 0;
}

void SplashVantrel::step() {
  countdown--;
  // Below the target row it keeps rising, however late.
  if (countdown <= 0 && getPosition().getY() <= target.getY()) {
    setYVelocity(0);
  }
  if (countdown == REST_COUNTDOWN) {
    settle();
  }
  if (countdown == END_COUNTDOWN) {
    endSplash();
  }
}

void SplashVantrel::settle() {
  std::unique_ptr<Sprite> resting = buildSprite(RESTING_WIDTH, RESTING_HEIGHT, GREEN, {RESTING});
  setSprite(resting.get(), true);
  figure = std::move(resting);
  const Position where = getPosition();
  setPosition(Position(where.getX() - 1, where.getY()));
}

void SplashVantrel::endSplash() {
  GameManager::getInstance().setGameOver(true);
  WorldManager::getInstance().markForDelete(this);
}

} // namespace vn
