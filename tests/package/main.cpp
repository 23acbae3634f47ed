// A game of its own, outside the engine's tree: it opens the window (finding
// the engine's font with none in its working directory), draws a counter for a
// few steps and ends. Exit status 0 only when all of that worked.

#include <vantrel/vantrel.h>

namespace {

const int STEPS_TO_RUN = 10;
const std::string STEPS_LABEL = "Steps:";

/// Counts steps on the heads-up display and ends the game after a few.
class Countdown : public vn::Object {
public:
  Countdown() { registerInterest(vn::STEP_EVENT); }

  int eventHandler(const vn::Event *event) override {
    if (event->getType() != vn::STEP_EVENT) {
      return 0;
    }
    vn::EventView count(STEPS_LABEL, 1, true);
    vn::WorldManager::getInstance().onEvent(&count);
    if (++steps_seen == STEPS_TO_RUN) {
      vn::GameManager::getInstance().setGameOver();
    }
    return 1;
  }

  int getStepsSeen() const { return steps_seen; }

private:
  int steps_seen = 0;
};

} // namespace

int main() {
  vn::GameManager &game = vn::GameManager::getInstance();
  if (game.startUp() != 0) {
    game.shutDown();
    return 1;
  }
  auto *steps = new vn::ViewObject;
  steps->setViewString(STEPS_LABEL);
  steps->setLocation(vn::TOP_LEFT);
  auto *countdown = new Countdown;
  game.run();
  bool counted = countdown->getStepsSeen() == STEPS_TO_RUN && steps->getValue() == STEPS_TO_RUN;
  game.shutDown();
  return counted ? 0 : 1;
}
