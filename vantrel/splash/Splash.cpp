/*
 * Runs the opening sequence as a short game loop of its own, driven by step and key events. The
 * constructor places the name off screen and sets it moving, and a single countdown then times the
 * rest: at zero the name stops and creates the insect, and at LEAVE_COUNTDOWN it removes itself.
 * That timed exit does not end the loop; the insect or a key does so by setting game over. The
 * sprite is built here from character pictures, by a function the insect uses too.
 */
#include "vantrel/splash/Splash.h"

#include <string>

#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/resources/Frame.h"
#include "vantrel/splash/SplashVantrel.h"
#include "vantrel/world/Box.h"
#include "vantrel/world/WorldManager.h"

namespace vn {

namespace {

const int NAME_WIDTH = 47;
const int NAME_HEIGHT = 8;
const char *const NAME_LABEL = "splash";

const char *const NAME_BLOCK_LETTERS[NAME_HEIGHT] = {
    "                                               ",
    "#   #   ###   #   #  #####  ####   #####  #    ",
    "#   #  #   #  ##  #    #    #   #  #      #    ",
    "#   #  #   #  # # #    #    #   #  ####   #    ",
    "#   #  #####  #  ##    #    ####   #      #    ",
    " # #   #   #  #   #    #    #  #   #      #    ",
    "  #    #   #  #   #    #    #   #  #####  #####",
    "                                               ",
};

// Columns 42 to 46 stay blank: the resting insect settles there.
const char *const NAME_LINE_LETTERS[NAME_HEIGHT] = {
    "                                               ",
    "|     |                                 |      ",
    "|     |                |                |      ",
    "'.   .'  .--.   |.--.  |    |.--  .--.  |      ",
    " |   |      |   |'  |  +-   |'    |__|  |      ",
    " '. .'   .--|   |   |  |    |     |     |      ",
    "  'V'    '--'.  |   |  '-   |     '--'  '-     ",
    "                                               ",
};

// Index into the picture list the constructor passes to buildSprite(): 0 is the block letters, 1
// the line letters. Reordering that list means changing this too.
const int LINE_LETTERS_FRAME = 1;

// The name slides in over this many steps, then waits until its countdown
// reaches LEAVE_COUNTDOWN.
const int SLIDE_STEPS = 15;
// The insect, created at countdown 0, ends the game after 30 + 45 = 75 steps of its own, so this
// value keeps the name up for about as long.
const int LEAVE_COUNTDOWN = -75;

// Extra columns the name travels beyond the view's right half.
const int SLIDE_OVERRUN = 12;

// Where the insect comes to rest, relative to the name's centre.
const int INSECT_TARGET_DX = 24;
const int INSECT_TARGET_DY = 1;

} // namespace

int splash() {
  LogManager &log = LogManager::getInstance();
  GameManager &game = GameManager::getInstance();
  log.writeLog(LOG_TRACE, "splash(): Started.");
  // Checked before the object is made, so a refused call leaves nothing behind in the world.
  if (!game.isStarted()) {
    log.writeLog("splash(): Error! Cannot run splash screen until game manger is started.");
    return -1;
  }
  // Enters the world, which deletes it when the splash ends.
  new Splash;
  game.run();
  log.writeLog(LOG_TRACE, "splash(): Finished.");
  return 0;
}

// The rows are joined without separators, so a row that is not exactly `width` characters long
// would shift all that follow it. An array carries no length here: each must hold at least
// `height` rows.
std::unique_ptr<Sprite> buildSprite(int width, int height, Color color,
                                    std::initializer_list<const char *const *> pictures) {
  auto sprite = std::make_unique<Sprite>(static_cast<int>(pictures.size()));
  sprite->setWidth(width);
  sprite->setHeight(height);
  sprite->setColor(color);
  for (const char *const *rows : pictures) {
    std::string text;
    for (int row = 0; row < height; row++) {
      text += rows[row];
    }
    sprite->pushFrame(Frame(width, height, text));
  }
  return sprite;
}

Splash::Splash()
    : lettering(
          buildSprite(NAME_WIDTH, NAME_HEIGHT, GREEN, {NAME_BLOCK_LETTERS, NAME_LINE_LETTERS})),
      countdown(SLIDE_STEPS), is_leaving(false) {
  lettering->setLabel(NAME_LABEL);
  setSprite(lettering.get(), true);
  setSpriteSlowdown(0);
  setType("Splash");
  setSolidness(SPECTRAL);

  // Vertically centred, just beyond the view's right edge.
  const Box view = WorldManager::getInstance().getView();
  const Box box = getBox();
  setPosition(Position(view.getCorner().getX() + view.getHorizontal() + box.getHorizontal() / 2,
                       view.getCorner().getY() + view.getVertical() / 2));
  // With a view 80 wide and a box 47 wide this is 40 + 23 + 12 = 75 columns, or -5 columns a step
  // over 15 steps. The halves round down; the division by SLIDE_STEPS keeps its fraction.
  const int distance = view.getHorizontal() / 2 + box.getHorizontal() / 2 + SLIDE_OVERRUN;
  setXVelocity(static_cast<float>(-distance / static_cast<double>(SLIDE_STEPS)));

  registerInterest(STEP_EVENT);
  registerInterest(KEYBOARD_EVENT);
}

int Splash::eventHandler(const Event *event) {
  if (event->getType() == KEYBOARD_EVENT) {
    GameManager::getInstance().setGameOver(true);
    leave();
    return 0;
  }
  if (event->getType() == STEP_EVENT) {
    step();
    return 1;
  }
  return 0;
}

void Splash::step() {
  // Counts on below zero: from 15, the 15th step gives 0 and the 90th gives -75, so each branch
  // below runs once.
  countdown--;
  if (countdown == 0) {
    stopInCentre();
  }
  if (countdown == LEAVE_COUNTDOWN) {
    leave();
  }
}

void Splash::stopInCentre() {
  setSpriteIndex(LINE_LETTERS_FRAME);
  setXVelocity(0);
  // A key may have ended the splash before this step arrives, since leave() only marks the object
  // for deletion.
  if (isEnding()) {
    return;
  }
  const Position centre = getPosition();
  // A name resting at (40, 12) sends the insect to (64, 13).
  new SplashVantrel(Position(centre.getX() + INSECT_TARGET_DX, centre.getY() + INSECT_TARGET_DY));
}

void Splash::leave() {
  is_leaving = true;
  WorldManager::getInstance().markForDelete(this);
}

bool Splash::isEnding() const {
  return is_leaving || GameManager::getInstance().getGameOver();
}

} // namespace vn
