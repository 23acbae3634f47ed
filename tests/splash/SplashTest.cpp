#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

#include "support/HeadlessEngine.h"
#include "support/OneKeyPress.h"
#include "support/SimulatedTimeSource.h"
#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/input/Key.h"
#include "vantrel/platform/InputSource.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/splash/Splash.h"
#include "vantrel/splash/SplashVantrel.h"
#include "vantrel/world/Box.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/WorldManager.h"

namespace vn {
namespace {

// The default window's size in cells.
const Box SCREEN(Position(0, 0), 80, 24);

// Landmarks of an undisturbed splash in that view, by iteration (from 1).
const int SPLASH_ITERATIONS = 90;
const int NAME_START_COLUMN = 103;
const int NAME_STEP = -5;
const int NAME_ROW = 12;
const int NAME_STOPS = 15;
const Position NAME_STOP(33, NAME_ROW);
const Position INSECT_TARGET(57, 13);
const int INSECT_START_ROW = 30;
const int INSECT_ARRIVES = 45;
const int INSECT_RESTS = 60;

// Where an object missing from the world is seen.
const Position NOWHERE(-1000, -1000);

/// One splash object as the world holds it at the end of an iteration.
struct Sighting {
  std::string type;
  Position position;
  int sprite_width;
  Color sprite_color;
  int sprite_index;
};

/// Scripted time that also writes down the world at the end of every
/// iteration: the loop sleeps there, after update and draw, before showing.
class WorldWatch : public test::SimulatedTimeSource {
public:
  bool sleepBeforeShowing(int milliseconds) override {
    std::vector<Sighting> &seen = timeline[GameManager::getInstance().getStepCount() + 1];
    const ObjectList objects = WorldManager::getInstance().getAllObjects(true);
    for (ObjectListIterator it(&objects); !it.isDone(); it.next()) {
      const Object *object = it.currentObject();
      const Sprite *sprite = object->getSprite();
      seen.push_back({object->getType(), object->getPosition(), sprite->getWidth(),
                      sprite->getColor(), object->getSpriteIndex()});
    }
    return SimulatedTimeSource::sleepBeforeShowing(milliseconds);
  }

  /// The sighting of `type` at the end of `iteration`; one at NOWHERE when absent.
  Sighting find(int iteration, const std::string &type) const {
    for (const Sighting &seen : timeline.at(iteration)) {
      if (seen.type == type) {
        return seen;
      }
    }
    return {"", NOWHERE, 0, DEFAULT_COLOR, 0};
  }

  /// The objects at the end of each iteration.
  std::map<int, std::vector<Sighting>> timeline;
};

/// A headless engine whose world and view are the default window's cells,
/// with scripted time and input.
class SplashTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(engine.getStartResult(), 0);
    world.setBoundary(SCREEN);
    world.setView(SCREEN);
    GameManager::getInstance().setTimeSource(watch);
  }

  void TearDown() override { InputManager::getInstance().setInputSource(nullptr); }

  /// Iterations count from 1, the loop's steps from 0.
  void pressKeyIn(int iteration) {
    keys = std::make_unique<test::OneKeyPress>(iteration - 1);
    InputManager::getInstance().setInputSource(keys.get());
  }

  WorldWatch watch;
  std::unique_ptr<test::OneKeyPress> keys;
  test::HeadlessEngine engine;
  WorldManager &world = WorldManager::getInstance();
};

TEST_F(SplashTest, RunsItsTimelineAndLeavesNothing) {
  LogManager::getInstance().setLogLevel(10);

  ASSERT_EQ(splash(), 0);

  EXPECT_EQ(GameManager::getInstance().getStepCount(), SPLASH_ITERATIONS);
  EXPECT_TRUE(watch.timeline.at(SPLASH_ITERATIONS).empty());
  EXPECT_TRUE(world.getAllObjects(true).isEmpty());
  const std::string log = test::readFile(LOGFILE_NAME);
  EXPECT_NE(log.find("splash(): Started."), std::string::npos);
  EXPECT_NE(log.find("splash(): Finished."), std::string::npos);

  // The name slides in five cells a step, stops with its second lettering
  // and sends the insect off.
  for (int iteration = 1; iteration < SPLASH_ITERATIONS; iteration++) {
    SCOPED_TRACE(iteration);
    const bool sliding = iteration < NAME_STOPS;
    const Sighting name = watch.find(iteration, "Splash");
    EXPECT_EQ(name.position,
              sliding ? Position(NAME_START_COLUMN + NAME_STEP * iteration, NAME_ROW) : NAME_STOP);
    EXPECT_EQ(name.sprite_index, sliding ? 0 : 1);
    EXPECT_EQ(watch.find(iteration, "SplashVantrel").position == NOWHERE, sliding);
  }

  // The insect rises to its target row, arriving on time, and stays there.
  EXPECT_EQ(watch.find(NAME_STOPS, "SplashVantrel").position,
            Position(INSECT_TARGET.getX(), INSECT_START_ROW));
  int previous_row = INSECT_START_ROW;
  for (int iteration = NAME_STOPS + 1; iteration < SPLASH_ITERATIONS; iteration++) {
    const int row = watch.find(iteration, "SplashVantrel").position.getY();
    EXPECT_LE(row, previous_row) << iteration;
    EXPECT_GE(row, INSECT_TARGET.getY()) << iteration;
    previous_row = row;
  }
  EXPECT_GT(watch.find(INSECT_ARRIVES - 1, "SplashVantrel").position.getY(), INSECT_TARGET.getY());
  EXPECT_EQ(watch.find(INSECT_ARRIVES, "SplashVantrel").position, INSECT_TARGET);

  // It settles in its green resting figure one column further left.
  const Sighting flying = watch.find(INSECT_RESTS - 1, "SplashVantrel");
  const Sighting resting = watch.find(INSECT_RESTS, "SplashVantrel");
  EXPECT_EQ(flying.position, INSECT_TARGET);
  EXPECT_EQ(flying.sprite_width, 11);
  EXPECT_EQ(resting.position, Position(INSECT_TARGET.getX() - 1, INSECT_TARGET.getY()));
  EXPECT_EQ(resting.sprite_width, 9);
  EXPECT_EQ(resting.sprite_color, GREEN);
  EXPECT_EQ(watch.find(SPLASH_ITERATIONS - 1, "SplashVantrel").position, resting.position);
}

/// Any key ends the splash in the iteration it arrives, leaving nothing.
class SplashKeyTest : public SplashTest, public testing::WithParamInterface<int> {};

TEST_P(SplashKeyTest, EndsTheSplashAtOnce) {
  const int iteration = GetParam();
  pressKeyIn(iteration);

  ASSERT_EQ(splash(), 0);

  EXPECT_EQ(GameManager::getInstance().getStepCount(), iteration);
  EXPECT_TRUE(world.getAllObjects(true).isEmpty());
}

// Sliding; the name's stop (the key must keep the insect from appearing);
// flying; resting.
INSTANTIATE_TEST_SUITE_P(Iterations, SplashKeyTest,
                         testing::Values(5, NAME_STOPS, 30, INSECT_RESTS + 10));

TEST_F(SplashTest, ObjectsStartOutsideTheViewWithTheirPictures) {
  struct Case {
    Object *object;
    std::string type;
    Position position;
    float x_velocity;
    float y_velocity;
    int width;
    int height;
    Color color;
  };
  const Case cases[] = {
      {new Splash, "Splash", Position(NAME_START_COLUMN, NAME_ROW), NAME_STEP, 0, 47, 8, GREEN},
      {new SplashVantrel(INSECT_TARGET), "SplashVantrel",
       Position(INSECT_TARGET.getX(), INSECT_START_ROW), 0, -17.0f / 30, 11, 7, BLUE},
  };
  for (const Case &expected : cases) {
    SCOPED_TRACE(expected.type);
    const Object *object = expected.object;
    EXPECT_EQ(object->getType(), expected.type);
    EXPECT_EQ(object->getSolidness(), SPECTRAL);
    EXPECT_EQ(object->getAltitude(), 2);
    EXPECT_EQ(object->getPosition(), expected.position);
    EXPECT_EQ(object->getXVelocity(), expected.x_velocity);
    EXPECT_EQ(object->getYVelocity(), expected.y_velocity);
    const Sprite *sprite = object->getSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getWidth(), expected.width);
    EXPECT_EQ(sprite->getHeight(), expected.height);
    EXPECT_EQ(sprite->getColor(), expected.color);
    // Two full pictures that differ.
    ASSERT_EQ(sprite->getFrameCount(), 2);
    for (int index = 0; index < 2; index++) {
      EXPECT_EQ(sprite->getFrame(index).getString().size(),
                static_cast<std::size_t>(expected.width * expected.height));
    }
    EXPECT_NE(sprite->getFrame(0).getString(), sprite->getFrame(1).getString());
  }
  EXPECT_EQ(cases[0].object->getSpriteName(), "splash");
}

TEST_F(SplashTest, OnlyTheInsectClaimsKeys) {
  Object *name = new Splash;
  Object *insect = new SplashVantrel(INSECT_TARGET);
  EventKeyboard key;
  key.setKey(KEY_SPACE);
  key.setKeyboardAction(KEYBOARD_PRESSED);
  const EventStep step;
  const Event other;
  struct Case {
    Object *object;
    const Event *event;
    int handled;
  };
  const Case cases[] = {
      {name, &key, 0},    {insect, &key, 1}, {name, &step, 1},
      {insect, &step, 1}, {name, &other, 0}, {insect, &other, 0},
  };
  for (const Case &expected : cases) {
    EXPECT_EQ(expected.object->eventHandler(expected.event), expected.handled)
        << expected.object->getType() << " " << expected.event->getType();
  }
}

TEST(SplashWithoutEngineTest, RefusesBeforeTheGameManagerStarts) {
  test::TestRunDir run_dir;
  test::startLog();
  WorldManager::getInstance().startUp();

  EXPECT_EQ(splash(), -1);

  EXPECT_TRUE(WorldManager::getInstance().getAllObjects(true).isEmpty());
  EXPECT_TRUE(
      test::logContains("splash(): Error! Cannot run splash screen until game manger is started."));
  WorldManager::getInstance().shutDown();
  test::stopLog();
}

} // namespace
} // namespace vn
