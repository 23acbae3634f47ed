#include "game/Points.h"

#include "game/Bird.h"
#include "game/Missile.h"

namespace {

/// Every multiple of this brings a missile.
const int MISSILE_SCORE_STEP = 5;
/// Every multiple of this brings a bird.
const int BIRD_SCORE_STEP = 25;
/// Above this every even score brings another missile.
const int EVEN_SCORE_MISSILE_THRESHOLD = 250;
/// Above this every score brings another missile.
const int ANY_SCORE_MISSILE_THRESHOLD = 1000;

void spawnEnemies(int score) {
  // Only the score reached counts, not the values a big change skipped.
  if (score % MISSILE_SCORE_STEP == 0) {
    new Missile;
  }
  if (score % BIRD_SCORE_STEP == 0) {
    new Bird;
  }
  if (score > EVEN_SCORE_MISSILE_THRESHOLD && score % 2 == 0) {
    new Missile;
  }
  if (score > ANY_SCORE_MISSILE_THRESHOLD) {
    new Missile;
  }
}

} // namespace

Points::Points() {
  setLocation(vn::TOP_RIGHT);
  setViewString(SCORE_TAG);
  setColor(vn::YELLOW);
}

int Points::eventHandler(const vn::Event *event) {
  if (ViewObject::eventHandler(event) == 0) {
    return 0;
  }
  spawnEnemies(getValue());
  return 1;
}
