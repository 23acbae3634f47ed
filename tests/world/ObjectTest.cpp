/*
 * Checks a single object's attributes: defaults, range checks in the setters, modification flags,
 * event registrations, velocity steps, animation and the box derived from a sprite. Constructing
 * an object also enters it into the started world, so the tests create objects with new and can
 * look them up there. Refused values are verified twice, by the unchanged attribute and by the
 * line in the log. Flags are cleared by serialize, which is why tests about them call it before
 * making the change they measure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/EventMouse.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/resources/Sprite.h"

namespace vn {
namespace {

class ObjectTest : public test::WorldTest {
protected:
  /// Gives `sprite` its size and label and `frames` frames, the first all 'a', the next all 'b'...
  static void fillSprite(Sprite &sprite, int frames, int width, int height,
                         const std::string &label) {
    sprite.setWidth(width);
    sprite.setHeight(height);
    sprite.setLabel(label);
    // Frame 0 of a 5 x 3 sprite is fifteen times 'a', frame 1 fifteen times 'b'. A failed
    // assertion in here ends only this helper, not the test that called it.
    for (int i = 0; i < frames; i++) {
      const char ch = static_cast<char>('a' + i);
      ASSERT_EQ(0, sprite.pushFrame(Frame(width, height, std::string(width * height, ch))));
    }
  }

  /// The groups whose flag is set, by number.
  static std::vector<int> modifiedGroups(const Object &object) {
    std::vector<int> groups;
    // Relies on the attributes being numbered without gaps from ID up to ATTRIBUTE_COUNT. The
    // result is in ascending order, so expected lists must be written that way too.
    for (int group = ID; group < ATTRIBUTE_COUNT; group++) {
      if (object.isModified(static_cast<ObjectAttribute>(group))) {
        groups.push_back(group);
      }
    }
    return groups;
  }

  /// The steps of `count` successive updates along one axis.
  static std::vector<int> steps(const std::function<int()> &step, int count) {
    std::vector<int> result;
    // Each call to step changes the object's countdown, so the number and order of calls are part
    // of the result.
    for (int i = 0; i < count; i++) {
      result.push_back(step());
    }
    return result;
  }
};

TEST_F(ObjectTest, NewObjectsHaveSuccessiveIdsAndTheDefaultsInTheWorld) {
  Object *first = new Object;
  Object *second = new Object;

  EXPECT_EQ(first->getId() + 1, second->getId());
  EXPECT_TRUE(first->isActive());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(HARD, first->getSolidness());
  EXPECT_TRUE(first->isSolid());
  EXPECT_EQ(2, first->getAltitude());
  EXPECT_EQ(Box(Position(0, 0), 1, 1), first->getBox());
  EXPECT_EQ(Position(0, 0), first->getPosition());
  EXPECT_EQ("Object", first->getType());
  // A new object counts as modified although no setter was called, so its first write in
  // changed-only mode is not empty.
  EXPECT_TRUE(first->isModified());
  EXPECT_EQ(first, world().objectWithId(first->getId()));

  // Two objects now share an id. The next id comes from the running count, not from the ids in
  // use, so the third object gets the first id plus 2.
  second->setId(first->getId());
  Object *third = new Object;
  EXPECT_EQ(first->getId() + 2, third->getId()) << "ids taken by setId are not reused";
}

TEST_F(ObjectTest, AltitudeOutsideZeroToFourIsRefused) {
  struct Row {
    int altitude;
    int result;
  };
  const std::vector<Row> rows = {{-1, -1}, {5, -1}, {0, 0}, {4, 0}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.altitude);
    Object *object = new Object;
    EXPECT_EQ(row.result, object->setAltitude(row.altitude));
    // A refused value must leave the default of 2: altitude 5 is expected to read back as 2,
    // altitude 4 as 4.
    EXPECT_EQ(row.result == 0 ? row.altitude : 2, object->getAltitude());
  }
  EXPECT_TRUE(logContains("Object::setAltitude(): Altitude -1 not in range [0,4].  Ignored."));
  EXPECT_TRUE(logContains("Object::setAltitude(): Altitude 5 not in range [0,4].  Ignored."));
}

TEST_F(ObjectTest, VelocitiesBeyondTheLimitOrNotFiniteAreRefusedAndTheOldOneKept) {
  const float infinity = std::numeric_limits<float>::infinity();
  // NaN needs its own entry because every ordered comparison with it is false, so a check written
  // as "below the minimum or above the maximum" would let it pass.
  const std::vector<float> refused = {std::nanf(""), infinity, -infinity, MAX_VELOCITY * 2,
                                      -MAX_VELOCITY * 2};
  Object *object = new Object;
  // The axes start with opposite signs, so a setter that wrote to the wrong axis would be noticed.
  object->setXVelocity(0.5f);
  object->setYVelocity(-0.5f);
  for (float velocity : refused) {
    SCOPED_TRACE(velocity);
    object->setXVelocity(velocity);
    object->setYVelocity(velocity);
    EXPECT_EQ(0.5f, object->getXVelocity());
    EXPECT_EQ(-0.5f, object->getYVelocity());
  }
  EXPECT_TRUE(logContains("Object::setXVelocity(): Velocity inf not in range [-1e+06,1e+06].  "
                          "Ignored."));
  EXPECT_TRUE(logContains("Object::setYVelocity(): Velocity -2e+06 not in range [-1e+06,1e+06].  "
                          "Ignored."));
}

TEST_F(ObjectTest, TheFastestVelocityStepsWithinIntsRange) {
  Object *object = new Object;
  object->setXVelocity(-MAX_VELOCITY);
  object->setYVelocity(MAX_VELOCITY);
  // The limit itself is allowed, and a whole-number speed yields its full distance on the first
  // step: one million cells either way.
  EXPECT_EQ(-1000000, object->getXVelocityStep());
  EXPECT_EQ(1000000, object->getYVelocityStep());
}

TEST_F(ObjectTest, PositionsAndBoxesBeyondTheWorldsRangeAreRefused) {
  Object *object = new Object;
  // The range includes both of its ends.
  object->setPosition(Position(MAX_COORDINATE, -MAX_COORDINATE));
  EXPECT_EQ(Position(MAX_COORDINATE, -MAX_COORDINATE), object->getPosition());
  // Only x is out of range, by one, but the position is refused as a whole: the valid y of 0 is
  // not taken over either.
  object->setPosition(Position(MAX_COORDINATE + 1, 0));
  EXPECT_EQ(Position(MAX_COORDINATE, -MAX_COORDINATE), object->getPosition());

  const Box largest(Position(-MAX_COORDINATE, MAX_COORDINATE), MAX_COORDINATE, MAX_COORDINATE);
  object->setBox(largest);
  EXPECT_EQ(largest, object->getBox());
  // Width and height obey the same range as the corner, negative values included. Here the corner
  // is fine and the height alone causes the refusal.
  object->setBox(Box(Position(0, 0), 1, -MAX_COORDINATE - 1));
  EXPECT_EQ(largest, object->getBox());
  EXPECT_TRUE(logContains("Object::setPosition(): Position (100000001,0) not in range "
                          "[-100000000,100000000].  Ignored."));
  EXPECT_TRUE(logContains("Object::setBox(): Box at (0,0) of 1 x -100000001 not in range "
                          "[-100000000,100000000].  Ignored."));
}

TEST_F(ObjectTest, SolidnessMustBeOneOfTheThree) {
  Object *object = new Object;

  // HARD, SOFT and SPECTRAL are the accepted values; the cast produces a number outside them,
  // which the compiler cannot reject.
  EXPECT_EQ(-1, object->setSolidness(static_cast<Solidness>(3)));
  EXPECT_EQ(HARD, object->getSolidness());
  EXPECT_TRUE(
      logContains("Object::setSolidness(): Solidness 3 not one of HARD, SOFT or SPECTRAL."));

  // Only SPECTRAL makes an object non-solid. SOFT follows it so that the last check sees isSolid
  // turn true again.
  EXPECT_EQ(0, object->setSolidness(SPECTRAL));
  EXPECT_FALSE(object->isSolid());
  EXPECT_EQ(0, object->setSolidness(SOFT));
  EXPECT_TRUE(object->isSolid());
}

TEST_F(ObjectTest, EachSetterMarksOnlyItsOwnGroup) {
  struct Row {
    const char *name;
    std::function<void(Object &)> change;
    std::vector<int> groups;
  };
  // Several setters share a group: name, transparency and slowdown all mark SPRITE. Setting an
  // equal value is not treated alike everywhere: setType marks its group even for the same name,
  // setSpriteName does not. A refused value marks nothing.
  const std::vector<Row> rows = {
      {"setId", [](Object &o) { o.setId(77); }, {ID}},
      {"setActive", [](Object &o) { o.setActive(false); }, {ACTIVE}},
      {"setVisible", [](Object &o) { o.setVisible(false); }, {VISIBLE}},
      {"registerInterest", [](Object &o) { o.registerInterest("clear"); }, {EVENTS}},
      {"setBox", [](Object &o) { o.setBox(Box(Position(1, 1), 2, 2)); }, {BOX}},
      {"setPosition", [](Object &o) { o.setPosition(Position(3, 4)); }, {POSITION}},
      {"setType, same name", [](Object &o) { o.setType("Object"); }, {TYPE}},
      {"setSpriteName", [](Object &o) { o.setSpriteName("ship"); }, {SPRITE}},
      {"setSpriteName, same name", [](Object &o) { o.setSpriteName(""); }, {}},
      {"setTransparency", [](Object &o) { o.setTransparency('#'); }, {SPRITE}},
      {"setSpriteSlowdown", [](Object &o) { o.setSpriteSlowdown(3); }, {SPRITE}},
      {"setAltitude", [](Object &o) { o.setAltitude(3); }, {ALTITUDE}},
      {"setAltitude, refused", [](Object &o) { o.setAltitude(9); }, {}},
      {"setSolidness", [](Object &o) { o.setSolidness(SOFT); }, {SOLIDNESS}},
      {"setNoSoft", [](Object &o) { o.setNoSoft(); }, {NO_SOFT}},
      {"setYVelocity", [](Object &o) { o.setYVelocity(0.5f); }, {VELOCITY}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    Object *object = new Object;
    // A new object starts with flags set. Writing it clears them, so whatever is flagged
    // afterwards comes from the row's change.
    object->serialize();
    EXPECT_FALSE(object->isModified());
    row.change(*object);
    EXPECT_EQ(row.groups, modifiedGroups(*object));
    EXPECT_EQ(!row.groups.empty(), object->isModified());
  }
}

TEST_F(ObjectTest, InterestGoesToTheManagerOfTheEventType) {
  const EventStep step;
  EventKeyboard keyboard;
  EventMouse mouse;
  Event clear;
  clear.setType("clear");
  struct Row {
    std::string type;
    Manager &manager;
    const Event *event;
  };
  // Step events belong to the game manager, keyboard and mouse events to the input manager, and a
  // name of the game's own such as "clear" to the world manager.
  const std::vector<Row> rows = {
      {STEP_EVENT, GameManager::getInstance(), &step},
      {KEYBOARD_EVENT, InputManager::getInstance(), &keyboard},
      {MOUSE_EVENT, InputManager::getInstance(), &mouse},
      {"clear", WorldManager::getInstance(), &clear},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.type);
    // The journal is shared by the rows, so entries of the previous probe have to go first.
    journal.clear();
    auto *probe = new test::Probe("probe", journal);
    ASSERT_EQ(0, probe->registerInterest(row.type));
    // onEvent returns how many objects were served. Each probe unregisters at the end of its row,
    // so the mouse row still counts one although the keyboard row used the same manager.
    EXPECT_EQ(1, row.manager.onEvent(row.event));
    EXPECT_EQ(std::vector<std::string>{"probe " + row.type}, journal);
    ASSERT_EQ(0, probe->unregisterInterest(row.type));
    EXPECT_EQ(0, row.manager.onEvent(row.event));
  }
}

TEST_F(ObjectTest, InterestInEventsNoManagerTakesIsRefused) {
  Object *object = new Object;

  EXPECT_EQ(-1, object->registerInterest("vn::collision"));
  EXPECT_TRUE(logContains("WorldManager::isValid(): Event vn::collision handled automatically."));
  EXPECT_TRUE(logContains("Manager(WorldManager)::registerInterest(): Event 'vn::collision' not "
                          "valid for this Manager"));
  // The refusal comes from the manager, and the object must not keep a record of the interest
  // either. The full text is used here to read its count.
  EXPECT_NE(std::string::npos, object->serialize(true).find("event_count:0,"));

  EXPECT_EQ(-1, object->unregisterInterest("never"));
  EXPECT_TRUE(logContains("Object::unregisterInterest(): event 'never' not previously registered"));
}

TEST_F(ObjectTest, AnObjectHoldsAtMostOneHundredInterests) {
  Object *object = new Object;
  // Distinct names fill the table exactly, with numbers 0 to 99; the registration after the loop
  // would be the 101st.
  for (int i = 0; i < MAX_OBJ_EVENTS; i++) {
    ASSERT_EQ(0, object->registerInterest("game-event-" + std::to_string(i)));
  }

  EXPECT_EQ(-1, object->registerInterest("one-too-many"));
  EXPECT_TRUE(logContains("Object::registerInterest(): maximum (100) reached, cannot register for "
                          "event 'one-too-many'"));
}

TEST_F(ObjectTest, DeletionUnregistersEveryInterestAndLeavesTheWorld) {
  auto *probe = new test::Probe("probe", journal);
  // Saved now because the pointer may no longer be used once the world has been updated.
  const int id = probe->getId();
  ASSERT_EQ(0, probe->registerInterest("clear"));
  ASSERT_EQ(0, probe->registerInterest(STEP_EVENT));
  // A second registration for the same event: deletion has to undo both, or the world manager
  // would still find someone to serve.
  ASSERT_EQ(0, probe->registerInterest("clear"));

  // Marking only schedules the deletion; update carries it out.
  world().markForDelete(probe);
  world().update();

  Event clear;
  clear.setType("clear");
  const EventStep step;
  EXPECT_EQ(0, world().onEvent(&clear));
  EXPECT_EQ(0, GameManager::getInstance().onEvent(&step));
  EXPECT_EQ(nullptr, world().objectWithId(id));
  EXPECT_FALSE(logContains("error removing object"));
}

TEST_F(ObjectTest, VelocityTurnsIntoWholeCellSteps) {
  struct Row {
    float velocity;
    std::vector<int> steps;
  };
  // The steps are the whole cells newly completed by the distance travelled so far. At -1.5 that
  // distance is -1.5, -3, -4.5, -6, which completes 1, 3, 4 and 6 cells and gives steps of -1, -2,
  // -1, -2. The speeds are sums of powers of two, so no rounding blurs the results.
  const std::vector<Row> rows = {
      {0.5f, {0, 1, 0, 1}}, {-1.5f, {-1, -2, -1, -2}}, {2.5f, {2, 3, 2, 3}}, {0.25f, {0, 0, 0, 1}},
      {1.0f, {1, 1, 1, 1}}, {-0.5f, {0, -1, 0, -1}},   {0.0f, {0, 0, 0, 0}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.velocity);
    Object *object = new Object;
    object->setXVelocity(row.velocity);
    object->setYVelocity(row.velocity);
    // All four x steps are taken before the first y step, so the y results also show that each
    // axis has a countdown of its own.
    EXPECT_EQ(row.steps, steps([object] { return object->getXVelocityStep(); }, 4));
    EXPECT_EQ(row.steps, steps([object] { return object->getYVelocityStep(); }, 4));
  }
}

TEST_F(ObjectTest, CountdownCarriesAcrossSpeedChangesAndRestartsFromZeroSpeed) {
  Object *object = new Object;
  object->setXVelocity(0.5f);
  // The countdown goes from 1 to 0.5, half a cell short of a move.
  ASSERT_EQ(0, object->getXVelocityStep());

  object->setXVelocity(0.25f); // half a cell already gathered
  // From 0.5 the countdown goes to 0.25 and then 0, which moves one cell and restarts it at 1; the
  // last two steps bring it to 0.5.
  EXPECT_EQ((std::vector<int>{0, 1, 0, 0}),
            steps([object] { return object->getXVelocityStep(); }, 4));

  object->setXVelocity(0);
  EXPECT_EQ(0, object->getXVelocityStep());
  // The previous run left 0.5 on the countdown. Had that survived the stop, the first step here
  // would already move a cell.
  object->setXVelocity(0.5f); // starts over from a countdown of 1
  EXPECT_EQ((std::vector<int>{0, 1}), steps([object] { return object->getXVelocityStep(); }, 2));
}

TEST_F(ObjectTest, VelocityStepMarksVelocityOnlyWhenTheWholeCountdownChanges) {
  Object *object = new Object;
  object->setXVelocity(0.5f);
  object->serialize();

  object->getXVelocityStep(); // 1 -> 0.5
  EXPECT_TRUE(object->isModified(VELOCITY));
  object->serialize();
  object->getXVelocityStep(); // 0.5 -> 1 after a move
  EXPECT_TRUE(object->isModified(VELOCITY));

  // At speed 1 each step uses up the whole countdown, moves a cell and returns the countdown to 1,
  // so there is nothing new to write although the object moves.
  object->setXVelocity(1);
  object->serialize();
  object->getXVelocityStep(); // 1 -> 1
  EXPECT_FALSE(object->isModified(VELOCITY));
}

TEST_F(ObjectTest, AnimationAdvancesEverySlowdownDrawsAndWraps) {
  Sprite sprite(3);
  fillSprite(sprite, 3, 1, 1, "blink");
  struct Row {
    int slowdown;
    int first_index;
    std::vector<int> indexes;
  };
  // With slowdown 2 each of the three frames lasts two draws, and the seventh reading is back at
  // frame 0. Slowdown 0 stops the animation, so index 1 stays.
  const std::vector<Row> rows = {
      {2, 0, {0, 0, 1, 1, 2, 2, 0}},
      {1, 0, {0, 1, 2, 0, 1, 2, 0}},
      {0, 1, {1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.slowdown);
    Object *object = new Object;
    object->setSprite(&sprite);
    object->setSpriteSlowdown(row.slowdown);
    object->setSpriteIndex(row.first_index);
    std::vector<int> shown;
    for (size_t i = 0; i < row.indexes.size(); i++) {
      // Read before drawing, so the first entry is the starting index and each later one shows the
      // effect of the draw before it.
      shown.push_back(object->getSpriteIndex());
      object->draw();
    }
    EXPECT_EQ(row.indexes, shown);
  }
}

TEST_F(ObjectTest, WithoutASpriteDrawingNeitherDrawsNorAnimates) {
  Object *object = new Object;
  object->setSpriteSlowdown(2);

  object->draw();

  // With a slowdown of 2 a single draw would not change the index yet, so the count is the value
  // that would reveal an animation step.
  EXPECT_EQ(0, object->getSpriteSlowdownCount());
  EXPECT_EQ(0, object->getSpriteIndex());
}

TEST_F(ObjectTest, SpriteAndCentringSetTheBox) {
  Sprite sprite(1);
  fillSprite(sprite, 1, 5, 3, "ship");
  Object *object = new Object;

  object->setSprite(&sprite);
  // Centring puts the corner at minus half the size in whole numbers: 5 / 2 is 2 and 3 / 2 is 1.
  EXPECT_EQ(Box(Position(-2, -1), 5, 3), object->getBox());
  EXPECT_EQ("ship", object->getSpriteName());

  object->setCentered(false);
  // setSprite makes the box as large as the sprite, 5 x 3, whereas setCentered makes it one less
  // each way, 4 x 2. Centring again keeps that smaller size and moves only the corner.
  EXPECT_EQ(Box(Position(0, 0), 4, 2), object->getBox());
  object->setCentered(true);
  EXPECT_EQ(Box(Position(-2, -1), 4, 2), object->getBox());

  // Any index other than 0 will do; it makes the reset below visible.
  object->setSpriteIndex(2);
  // Taking the sprite away resets the index but keeps the box and the sprite's name.
  object->setSprite(nullptr);
  EXPECT_EQ(nullptr, object->getSprite());
  EXPECT_EQ(0, object->getSpriteIndex());
  EXPECT_EQ(Box(Position(-2, -1), 4, 2), object->getBox());
  EXPECT_EQ("ship", object->getSpriteName());

  object->setCentered(false);
  EXPECT_EQ(Box(Position(-2, -1), 4, 2), object->getBox()) << "no sprite, no box change";
}

TEST_F(ObjectTest, SpriteWithoutBoxFlagKeepsTheBox) {
  Sprite sprite(1);
  fillSprite(sprite, 1, 4, 2, "wide");
  Object *object = new Object;

  object->setSprite(&sprite, false);

  // The box stays at its default of one cell, while sprite and name are taken over as usual.
  EXPECT_EQ(Box(Position(0, 0), 1, 1), object->getBox());
  EXPECT_EQ(&sprite, object->getSprite());
  EXPECT_EQ("wide", object->getSpriteName());
}

} // namespace
} // namespace vn
