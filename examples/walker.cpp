// A small game on the engine: an @ walks with the arrow keys, a counter in
// the top left corner counts its steps and one in the top right the frames
// shown. Q quits.

#include <vantrel/vantrel.h>

namespace {

const std::string STEPS_LABEL = "Steps:";
const std::string FRAMES_LABEL = "Frames:";

/// Counts the game loop's steps, one a frame, on the frames counter.
class FrameCounter : public vn::Object {
public:
  FrameCounter() {
    setType("frame counter");
    setSolidness(vn::SPECTRAL);
    registerInterest(vn::STEP_EVENT);
  }

  int eventHandler(const vn::Event *event) override {
    if (event->getType() != vn::STEP_EVENT) {
      return 0;
    }
    vn::EventView count(FRAMES_LABEL, 1, true);
    vn::WorldManager::getInstance().onEvent(&count);
    return 1;
  }
};

class Walker : public vn::Object {
public:
  Walker() : sprite(1) {
    sprite.setWidth(1);
    sprite.setHeight(1);
    sprite.setColor(vn::CYAN);
    sprite.pushFrame(vn::Frame(1, 1, "@"));
    setSprite(&sprite);
    setType("walker");
    setPosition(vn::Position(40, 12));
    registerInterest(vn::KEYBOARD_EVENT);
  }

  int eventHandler(const vn::Event *event) override {
    if (event->getType() != vn::KEYBOARD_EVENT) {
      return 0;
    }
    const auto *keyboard = static_cast<const vn::EventKeyboard *>(event);
    if (keyboard->getKeyboardAction() == vn::KEYBOARD_PRESSED) {
      onKey(keyboard->getKey());
    }
    return 1;
  }

private:
  void onKey(int key) {
    switch (key) {
    case vn::KEY_LEFT_ARROW:
      step(-1, 0);
      break;
    case vn::KEY_RIGHT_ARROW:
      step(1, 0);
      break;
    case vn::KEY_UP_ARROW:
      step(0, -1);
      break;
    case vn::KEY_DOWN_ARROW:
      step(0, 1);
      break;
    case vn::KEY_Q:
      vn::GameManager::getInstance().setGameOver();
      break;
    }
  }

  void step(int dx, int dy) {
    vn::WorldManager &world = vn::WorldManager::getInstance();
    vn::Position here = getPosition();
    if (world.moveObject(this, vn::Position(here.getX() + dx, here.getY() + dy)) == 0) {
      vn::EventView count(STEPS_LABEL, 1, true);
      world.onEvent(&count);
    }
  }

  vn::Sprite sprite; // built in code; a game with sprite files loads them instead
};

} // namespace

int main() {
  vn::GameManager &game = vn::GameManager::getInstance();
  if (game.startUp() != 0) {
    game.shutDown(); // the reason is on the terminal and in vantrel.log
    return 1;
  }
  // The world owns its objects and deletes them when it shuts down.
  auto *steps = new vn::ViewObject;
  steps->setViewString(STEPS_LABEL);
  steps->setLocation(vn::TOP_LEFT);
  auto *frames = new vn::ViewObject;
  frames->setViewString(FRAMES_LABEL);
  frames->setLocation(vn::TOP_RIGHT);
  new FrameCounter;
  new Walker;
  game.run();
  game.shutDown();
  return 0;
}
