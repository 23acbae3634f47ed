#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessEngine.h"
#include "support/OneKeyPress.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/EventTimer.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/WorldManager.h"

namespace vn {
namespace {

using Steps = std::vector<int>;

int stepNow() {
  return GameManager::getInstance().getStepCount();
}

/// Who starts the timer.
enum class Starter {
  NOW,            ///< the caller of the constructor: the test between steps, or a handler
  KEY,            ///< a key handler
  STEP,           ///< a step handler
  MOVE_COLLISION, ///< a collision handler, of a move made by a step handler
  VELOCITY,       ///< a collision handler, of the move by the velocity in the update
  TIMER,          ///< a timer handler
  CALLBACK,       ///< a timer's callback
  CONSTRUCTOR,    ///< the constructor of an object made by a step handler
  DRAW,           ///< the object's draw
};

/// What one timer did: the steps it was started and fired in.
struct Record {
  Steps started;
  Steps fired;
};

/// Starts a timer of `steps` steps in `start_step` the way its starter says,
/// sending an event or calling back, and writes down when it started and fired.
class TimedObject : public Object {
public:
  TimedObject(Starter starter, int start_step, int steps, bool callback, Record &record)
      : starter(starter), start_step(start_step), steps(steps), callback(callback), record(record) {
    setPosition(Position(10, 5));
    registerInterest(STEP_EVENT);
    registerInterest(KEYBOARD_EVENT);
    if (starter == Starter::NOW) {
      start();
    } else if (starter == Starter::TIMER) {
      WorldManager::getInstance().startTimer(this, "tick", 1, true);
    } else if (starter == Starter::CALLBACK) {
      tickByCallback();
    }
  }

  int eventHandler(const Event *event) override {
    const std::string type = event->getType();
    if (type == STEP_EVENT && stepNow() == start_step) {
      onStartStep();
    } else if (type == KEYBOARD_EVENT && starter == Starter::KEY) {
      start();
    } else if (type == COLLISION_EVENT && record.started.empty() &&
               (starter == Starter::MOVE_COLLISION || starter == Starter::VELOCITY)) {
      setXVelocity(0);
      start();
    } else if (type == TIMER_EVENT) {
      onTimer(static_cast<const EventTimer *>(event)->getName());
    }
    return 1;
  }

  void draw() override {
    if (starter == Starter::DRAW && stepNow() == start_step) {
      start();
    }
  }

  bool isInView() const override { return true; }

private:
  void onStartStep() {
    switch (starter) {
    case Starter::STEP:
      start();
      break;
    case Starter::MOVE_COLLISION:
      WorldManager::getInstance().moveObject(this, Position(11, 5));
      break;
    case Starter::VELOCITY:
      setXVelocity(1);
      break;
    case Starter::CONSTRUCTOR:
      new TimedObject(Starter::NOW, start_step, steps, callback, record);
      break;
    default:
      break;
    }
  }

  void onTimer(const std::string &name) {
    if (name == "tick" && stepNow() == start_step) {
      start();
    } else if (name == "t") {
      record.fired.push_back(stepNow());
    }
  }

  void tickByCallback() {
    after(1, [this] {
      if (stepNow() == start_step) {
        start();
      } else {
        tickByCallback();
      }
    });
  }

  void start() {
    record.started.push_back(stepNow());
    if (callback) {
      after(steps, [this] { record.fired.push_back(stepNow()); });
    } else {
      WorldManager::getInstance().startTimer(this, "t", steps);
    }
  }

  Starter starter;
  int start_step;
  int steps;
  bool callback;
  Record &record;
};

struct Case {
  const char *name;
  Starter starter;
};

const Case CASES[] = {
    {"between steps", Starter::NOW},
    {"a key handler", Starter::KEY},
    {"a step handler", Starter::STEP},
    {"a collision of a move made in a step handler", Starter::MOVE_COLLISION},
    {"a collision of the move by velocity", Starter::VELOCITY},
    {"a timer handler", Starter::TIMER},
    {"a callback", Starter::CALLBACK},
    {"a constructor called in a step handler", Starter::CONSTRUCTOR},
    {"a draw", Starter::DRAW},
};

void deleteEveryObject() {
  WorldManager &world = WorldManager::getInstance();
  const ObjectList objects = world.getAllObjects(true);
  for (ObjectListIterator it(&objects); !it.isDone(); it.next()) {
    world.markForDelete(it.currentObject());
  }
  GameManager::getInstance().step();
}

// Whoever starts a timer of N steps in step S, it fires in step S + N, as an
// event or as a callback, in the real loop.
TEST(TimerLoopTest, ATimerOfNStepsFiresNStepsAfterTheStepItWasStartedIn) {
  test::HeadlessEngine engine;
  ASSERT_EQ(engine.getStartResult(), 0);
  GameManager &game = GameManager::getInstance();
  for (const Case &c : CASES) {
    for (const bool callback : {false, true}) {
      for (const int steps : {1, 4}) {
        SCOPED_TRACE(std::string("started by ") + c.name +
                     (callback ? ", a callback" : ", an event") + " of " + std::to_string(steps) +
                     " steps");
        const int start_step = c.starter == Starter::NOW ? stepNow() : stepNow() + 2;
        test::OneKeyPress key(start_step);
        InputManager::getInstance().setInputSource(&key);
        Record record;
        (new Object)->setPosition(Position(11, 5)); // the wall that collisions meet
        new TimedObject(c.starter, start_step, steps, callback, record);

        while (stepNow() <= start_step + steps + 1) {
          game.step();
        }

        EXPECT_EQ(record.started, Steps{start_step});
        EXPECT_EQ(record.fired, Steps{start_step + steps});
        InputManager::getInstance().setInputSource(nullptr);
        deleteEveryObject();
      }
    }
  }
}

} // namespace
} // namespace vn
