/*
 * Reads stored object texts with out-of-range or non-finite values into fresh objects, lets the
 * world update and draw once, and then checks what state survived. A refused value must leave the
 * earlier one in place and write a message to the log, while the read as a whole still succeeds.
 * The fixture brings up the resource manager and a sprite before any text is read. The second test
 * plays a text into a view object and then sends it events that push its value against the limit
 * of an int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "support/TestRunDir.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/ViewObject.h"

namespace vn {
namespace {

// Inputs that once made the object text fuzz targets hang or hit undefined
// behaviour; the fuzz script also uses them as seeds.
const std::string REPRODUCERS = std::string(VN_SOURCE_DIR) + "/tests/world/data/fuzz/";

// Two frames of three rows, each five characters wide, to agree with the header's width and
// height.
const char *const SHIP_FILE = "frames 2\nwidth 5\nheight 3\ncolor green\n"
                              " /-\\ \n<=o=>\n \\-/ \nend\n /-\\ \n<=O=>\n \\-/ \nend\neof\n";

std::string reproducer(const std::string &target, const std::string &name) {
  // The check below is an EXPECT because googletest's ASSERT macros return without a value and so
  // cannot be used in a function that returns a string. The caller carries on with the empty text
  // after the failure is noted.
  const std::string text = test::readFile(REPRODUCERS + target + "/" + name);
  EXPECT_FALSE(text.empty()) << "no reproducer " << name;
  return text;
}

/// The world with a loaded sprite "ship"; every object read here has been
/// registered for "clear" first, so that a refused event count shows.
class HostileTextTest : public test::WorldTest {
protected:
  // The file has to be written before loadSprite() can read it. A failed ASSERT in SetUp() makes
  // googletest skip the test body, so no text is read without the sprite.
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_EQ(0, ResourceManager::getInstance().startUp());
    run_dir.writeFile("ship.txt", SHIP_FILE);
    ASSERT_EQ(0, ResourceManager::getInstance().loadSprite("ship.txt", "ship"));
  }

  void TearDown() override {
    // The world goes first, which deletes its objects while the resource manager is still running.
    world().shutDown();
    ResourceManager::getInstance().shutDown();
    WorldTest::TearDown();
  }

  /// Reads `text` into `object`, then lets the world move and draw it once.
  void readAndPlay(Object &object, const std::string &text) {
    object.registerInterest("clear");
    // Zero is expected even for texts with refused values: a bad field is skipped and logged and
    // does not make the read fail.
    EXPECT_EQ(0, object.deserialize(text));
    world().update();
    world().draw();
  }

  // Cuts the event part out of the serialized text, from "event_count:" up to "box-corner-x:", and
  // so depends on the events being written directly before the box. Without an "event_count:" in
  // the text, substr() throws std::out_of_range.
  static std::string eventsOf(Object &object) {
    const std::string text = object.serialize(true);
    const size_t events = text.find("event_count:");
    return text.substr(events, text.find("box-corner-x:") - events);
  }
};

// One stored text and its outcome. The check runs after the update and the draw, so it sees the
// effects of both; a null log_line means that no message is looked for.
struct Reproducer {
  const char *file;
  std::function<void(Object &)> check;
  const char *log_line;
};

TEST_F(HostileTextTest, ObjectTextThatOnceBrokeTheReaderGivesASaneObjectAndAClearMessage) {
  // The two event count rows expect the registration of "clear" to survive, so a count must be
  // refused before anything registered earlier is dropped. 101 is the first value past the limit
  // of 100. Each row's log line differs from those of the other rows, so a message left by an
  // earlier row cannot satisfy a later one.
  const std::vector<Reproducer> cases = {
      {"event-count-beyond-int.txt",
       [](Object &object) { EXPECT_EQ("event_count:1,event_name[0]:clear,", eventsOf(object)); },
       "Object::deserialize(): event_count 2147483647 not in range [0,100].  Ignored."},
      {"event-count-beyond-table.txt",
       [](Object &object) { EXPECT_EQ("event_count:1,event_name[0]:clear,", eventsOf(object)); },
       "Object::deserialize(): event_count 101 not in range [0,100].  Ignored."},
      {"velocity-beyond-int.txt",
       [](Object &object) {
         EXPECT_EQ(0.0f, object.getXVelocity());
         EXPECT_EQ(Position(0, 0), object.getPosition());
       },
       "Object::setXVelocity(): Velocity 9e+09 not in range [-1e+06,1e+06].  Ignored."},
      {"velocity-beyond-float.txt", [](Object &object) { EXPECT_EQ(0.0f, object.getXVelocity()); },
       "Object::setXVelocity(): Velocity -inf not in range [-1e+06,1e+06].  Ignored."},
      {"velocity-not-finite.txt",
       [](Object &object) {
         EXPECT_EQ(0.0f, object.getXVelocity());
         EXPECT_EQ(0.0f, object.getYVelocity());
       },
       "Object::setYVelocity(): Velocity nan not in range [-1e+06,1e+06].  Ignored."},
      {"countdown-beyond-range.txt",
       // The speeds stand and their setters' countdown of 1 is kept: half a cell, then one.
       [](Object &object) { EXPECT_EQ(Position(0, 1), object.getPosition()); },
       "Object::deserialize(): x_velocity_countdown -2147483648 not in range [0,1].  Ignored."},
      {"position-beyond-range.txt",
       [](Object &object) { EXPECT_EQ(Position(1, 0), object.getPosition()); },
       "Object::setPosition(): Position (2147483647,-2147483648) not in range "
       "[-100000000,100000000].  Ignored."},
      {"box-beyond-range.txt",
       [](Object &object) { EXPECT_EQ(Box(Position(0, 0), 1, 1), object.getBox()); },
       "Object::setBox(): Box at (2147483647,0) of 2147483647 x 1 not in range "
       "[-100000000,100000000].  Ignored."},
      {"animation-counts-at-int-max.txt",
       // One draw more than the slowdown allows starts the animation again.
       [](Object &object) {
         EXPECT_EQ(0, object.getSpriteIndex());
         EXPECT_EQ(0, object.getSpriteSlowdownCount());
       },
       nullptr},
  };
  for (const Reproducer &reproducer_case : cases) {
    SCOPED_TRACE(reproducer_case.file);
    // Objects of earlier rows stay in the world until TearDown(), so each pass updates and draws
    // them again along with the new one.
    Object *object = new Object;
    readAndPlay(*object, reproducer("object-text", reproducer_case.file));
    reproducer_case.check(*object);
    if (reproducer_case.log_line != nullptr) {
      EXPECT_TRUE(logContains(reproducer_case.log_line)) << reproducer_case.log_line;
    }
  }
}

TEST_F(HostileTextTest, AViewObjectsValueStopsAtIntsLimitInsteadOfWrappingRound) {
  ViewObject *score = new ViewObject;
  readAndPlay(*score, reproducer("view-object-text", "value-at-int-max.txt"));
  // The steps below only prove something if the value starts at the limit, so the test stops here
  // otherwise.
  ASSERT_EQ(INT_MAX, score->getValue());
  const EventView raise("Score: ", 1, true);
  EXPECT_EQ(1, score->eventHandler(&raise));
  EXPECT_EQ(INT_MAX, score->getValue());
  // The event's number is added to the value and does not replace it: 2147483647 - 2147483648 is
  // -1. The stop at the limit thus leaves later changes working from INT_MAX.
  const EventView lower("Score: ", INT_MIN, true);
  score->eventHandler(&lower);
  EXPECT_EQ(-1, score->getValue());
}

} // namespace
} // namespace vn
