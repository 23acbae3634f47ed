/*
 * Checks the text form of objects: a run of key:value items, each ended by a comma, written by
 * serialize and read by deserialize. Writing in full lists every item, while the default mode
 * lists only the groups changed since the last write; both clear the modification flags. Round
 * trips compare an object with a fresh one filled from its text, and tables of short texts pin
 * down how incomplete, odd or refused items are read. View objects append their own items after
 * those of the base object. Sprites are stored by name, so the resource manager has to be running
 * with the sprite loaded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/ViewObject.h"

namespace vn {
namespace {

// Two frames of 5 x 3 cells.
const char *const SHIP_FILE = "frames 2\n"
                              "width 5\n"
                              "height 3\n"
                              "color green\n"
                              " /-\\ \n"
                              "<=o=>\n"
                              " \\-/ \n"
                              "end\n"
                              " /-\\ \n"
                              "<=O=>\n"
                              " \\-/ \n"
                              "end\n"
                              "eof\n";

/// The world and the resource manager started, with the sprite "ship" loaded from a real file.
class SerializationTest : public test::WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    LogManager::getInstance().setLogLevel(10);
    ASSERT_EQ(0, resources().startUp());
    // The file has to exist before loadSprite can read it by its name.
    run_dir.writeFile("ship.txt", SHIP_FILE);
    ASSERT_EQ(0, resources().loadSprite("ship.txt", "ship"));
  }

  void TearDown() override {
    world().shutDown(); // objects go before the sprites they point at
    resources().shutDown();
    WorldTest::TearDown();
  }

  static ResourceManager &resources() { return ResourceManager::getInstance(); }

  /// An object's full text with its id item taken out, for comparing two objects.
  static std::string withoutId(Object &object) {
    // Relies on the id being the first item: "id:12,is_active:true," becomes "is_active:true,".
    // The parameter is not const because writing clears the object's flags.
    const std::string text = object.serialize(true);
    return text.substr(text.find(',') + 1);
  }
};

TEST_F(SerializationTest, ANewObjectWritesEveryKeyInOrder) {
  Object *object = new Object;
  const std::string id = std::to_string(object->getId());

  // The id depends on how many objects were made before, so it is the only part filled in at run
  // time. A new object's velocity countdowns are 0; they become 1 when a speed is set.
  EXPECT_EQ("id:" + id +
                ",is_active:true,is_visible:true,event_count:0,"
                "box-corner-x:0,box-corner-y:0,box-horizontal:1,box-vertical:1,pos-x:0,pos-y:0,"
                "type:Object,sprite_name:,sprite_center:true,sprite_transparency:0,sprite_index:0,"
                "sprite_slowdown:1,sprite_slowdown_count:0,altitude:2,solidness:0,no_soft:false,"
                "x_velocity:0,x_velocity_countdown:0,y_velocity:0,y_velocity_countdown:0,",
            object->serialize(true));
  // Writing in full clears the flags just as the changed-only mode does.
  EXPECT_FALSE(object->isModified());
}

TEST_F(SerializationTest, ChangedOnlyModeWritesTheGroupsChangedSinceTheLastWrite) {
  Object *object = new Object;
  // The first write is not empty because a new object starts out modified.
  EXPECT_NE("", object->serialize());
  EXPECT_EQ("", object->serialize());

  object->setPosition(Position(10, 5));
  EXPECT_EQ("pos-x:10,pos-y:5,", object->serialize());

  object->registerInterest("clear");
  object->registerInterest(STEP_EVENT);
  object->setXVelocity(0.5f);
  // Groups come in their fixed order and are written whole: only x was given a speed, but the y
  // items appear as well. The position is missing because the write before already covered it.
  EXPECT_EQ("event_count:2,event_name[0]:clear,event_name[1]:vn::step,"
            "x_velocity:0.5,x_velocity_countdown:1,y_velocity:0,y_velocity_countdown:0,",
            object->serialize());
  EXPECT_EQ("", object->serialize());
}

TEST_F(SerializationTest, AnObjectWrittenInFullComesBackInAFreshObject) {
  Object *original = new Object;
  // Nearly every attribute is moved off its default, so an item that was not written or not read
  // back would make the two texts differ.
  original->setType("saucer");
  original->setSprite(resources().getSprite("ship"));
  original->setCentered(false);
  original->setTransparency('#');
  original->setSpriteIndex(1);
  original->setSpriteSlowdown(4);
  original->setSpriteSlowdownCount(2);
  original->setPosition(Position(31, -7));
  original->setVisible(false);
  original->setAltitude(3);
  original->setSolidness(SOFT);
  original->setNoSoft();
  original->setXVelocity(-1.5f);
  original->setYVelocity(0.25f);
  original->registerInterest("clear");
  original->registerInterest(STEP_EVENT);
  const std::string text = original->serialize(true);

  Object *copy = new Object;
  EXPECT_EQ(0, copy->deserialize(text));

  // The texts include the id, so the copy has taken over the original's id as well. This
  // comparison has to come before the steps below, which change the countdowns.
  EXPECT_EQ(text, copy->serialize(true));
  EXPECT_EQ(original->getSprite(), copy->getSprite());
  // The first steps, -1 and 0, match only if speed and countdown were both restored.
  EXPECT_EQ((std::vector<int>{original->getXVelocityStep(), original->getYVelocityStep()}),
            (std::vector<int>{copy->getXVelocityStep(), copy->getYVelocityStep()}));
  const EventStep step;
  // Reading the text has to register the copy with the manager itself, not just store the event's
  // name.
  EXPECT_EQ(2, GameManager::getInstance().onEvent(&step)) << "both registered with the game";
}

TEST_F(SerializationTest, AViewObjectWrittenInFullComesBackInAFreshOne) {
  auto *original = new ViewObject;
  original->setViewString("Lives:");
  original->setValue(3);
  original->setBorder(false);
  original->setColor(RED);
  original->setLocation(BOTTOM_RIGHT);
  const std::string text = original->serialize(true);
  // Colour and location are written as numbers, here 1 for RED and 6 for BOTTOM_RIGHT.
  EXPECT_NE(std::string::npos,
            text.find(",view_string:Lives:,value:3,border:false,color:1,location:6,"));

  auto *copy = new ViewObject;
  EXPECT_EQ(0, copy->deserialize(text));

  // Compared without the ids, so the check covers everything else in both the base and the view
  // items.
  EXPECT_EQ(withoutId(*original), withoutId(*copy));
  EXPECT_EQ(Position(66, 23), copy->getPosition());
  // The event adds 1 to views labelled "Lives:", which takes the copy from 3 to 4.
  const EventView gain("Lives:", 1, true);
  world().onEvent(&gain);
  EXPECT_EQ(4, copy->getValue()) << "still registered for view events under its label";
}

TEST_F(SerializationTest, AViewObjectAppendsOnlyItsChangedItems) {
  auto *view = new ViewObject;
  // Clears the flags of a new view, so that the next write shows only the change of value.
  view->serialize();

  view->setValue(3);
  // Unlike the base object's groups, a view's items are tracked one by one: neither border nor
  // colour comes along.
  EXPECT_EQ("value:3,", view->serialize());
  EXPECT_EQ("", view->serialize());
}

TEST_F(SerializationTest, ReadingFollowsTheFormatsQuirks) {
  struct Row {
    const char *text;
    std::function<void(const Object &)> check;
    std::vector<std::string> log_lines;
  };
  // The box a centred 5 x 3 sprite gives an object.
  const Box ship_box(Position(-2, -1), 5, 3);
  // A position or box counts only when all its items are present. A type ends at a second colon,
  // and the first of two equal keys wins. A flag is true only for "true", so "yes" reads as false.
  // A transparency is taken as a character, so 0 becomes the digit '0'. An id that is not a number
  // reads as 0.
  const std::vector<Row> rows = {
      {"pos-x:4,",
       [](const Object &o) { EXPECT_EQ(Position(7, 7), o.getPosition()); },
       {"Object::deserialize(): pos-x is 4",
        "Object::deserialize(): position not complete, so ignoring.",
        "Object::deserialize(): box not complete, so ignoring."}},
      {"box-corner-x:1,box-corner-y:1,box-horizontal:2,",
       [](const Object &o) { EXPECT_EQ(Box(Position(0, 0), 1, 1), o.getBox()); },
       {"Object::deserialize(): box not complete, so ignoring."}},
      {"type:a:b,", [](const Object &o) { EXPECT_EQ("a", o.getType()); }, {}},
      {"type:first,type:second,", [](const Object &o) { EXPECT_EQ("first", o.getType()); }, {}},
      {"is_active:yes,",
       [](const Object &o) { EXPECT_FALSE(o.isActive()); },
       {"Object::deserialize(): is_active is yes"}},
      {"sprite_transparency:0,",
       [](const Object &o) { EXPECT_EQ('0', o.getTransparency()); },
       {"Object::deserialize(): sprite_transparency is '0'"}},
      {"sprite_name:,type:,",
       [](const Object &o) {
         // An empty value leaves the attribute as it was, so the type stays at its default.
         EXPECT_EQ(nullptr, o.getSprite());
         EXPECT_EQ("", o.getSpriteName());
         EXPECT_EQ("Object", o.getType());
       },
       {}},
      {"sprite_name:ghost,",
       [](const Object &o) {
         // The name is kept even when no such sprite is loaded; only the sprite pointer stays
         // null.
         EXPECT_EQ(nullptr, o.getSprite());
         EXPECT_EQ("ghost", o.getSpriteName());
       },
       {"Object::deserialize(): sprite_name is 'ghost'", "(Object), Sprite 'ghost' not found"}},
      {"sprite_name:ship,",
       [ship_box](const Object &o) {
         // Naming a loaded sprite attaches it, and without box items in the text the box is
         // derived from it.
         EXPECT_EQ("ship", o.getSpriteName());
         EXPECT_NE(nullptr, o.getSprite());
         EXPECT_EQ(ship_box, o.getBox());
       },
       {}},
      {"box-corner-x:1,box-corner-y:2,box-horizontal:3,box-vertical:4,sprite_name:ship,",
       [](const Object &o) {
         // Reading the sprite first matters: the other way round its 5 x 3 box would overwrite the
         // one in the text.
         EXPECT_NE(nullptr, o.getSprite());
         EXPECT_EQ(Box(Position(1, 2), 3, 4), o.getBox()) << "the box is read after the sprite";
       },
       {"Object::deserialize(): box-vertical is 4"}},
      {"x_velocity:0.5,x_velocity_countdown:0.5,",
       [](const Object &o) { EXPECT_FLOAT_EQ(0.5f, o.getXVelocity()); },
       {"Object::deserialize(): x_velocity is 0.50",
        "Object::deserialize(): x_velocity_countdown is 0"}},
      {"altitude:7,solidness:3,no_soft:true,",
       [](const Object &o) {
         // Values go through the setters, so the ranges hold here too. A refused item does not
         // stop the reading: no_soft, which follows two refused ones, still takes effect.
         EXPECT_EQ(2, o.getAltitude());
         EXPECT_EQ(HARD, o.getSolidness());
         EXPECT_TRUE(o.getNoSoft());
       },
       {"Object::setAltitude(): Altitude 7 not in range [0,4].  Ignored.",
        "Object::setSolidness(): Solidness 3 not one of HARD, SOFT or SPECTRAL."}},
      {"solidness:40,",
       [](const Object &o) { EXPECT_EQ(HARD, o.getSolidness()); },
       {"Object::setSolidness(): Solidness 40 not one of HARD, SOFT or SPECTRAL."}},
      {"id:nine,", [](const Object &o) { EXPECT_EQ(0, o.getId()); }, {}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.text);
    Object *object = new Object;
    // Differs from the default position, so that a position item that is ignored can be told from
    // one that is applied as zero.
    object->setPosition(Position(7, 7));
    // Reading succeeds for every row, including those with refused or incomplete items, so the
    // return value does not report them.
    EXPECT_EQ(0, object->deserialize(row.text));
    row.check(*object);
    for (const std::string &line : row.log_lines) {
      EXPECT_TRUE(logContains(line)) << line;
    }
  }
}

TEST_F(SerializationTest, CountdownIsReadAsAWholeNumberAfterTheSpeed) {
  struct Row {
    const char *text;
    int first_step;
  };
  // At speed 0.5 a countdown of 1 drops to 0.5 and nothing moves, whereas a countdown of 0 is used
  // up by the first step and moves a cell. Applying the speed last would set the countdown back to
  // 1, so the order of reading must not follow the text.
  const std::vector<Row> rows = {
      {"x_velocity:0.5,", 0},                          // the setter starts the countdown at 1
      {"x_velocity:0.5,x_velocity_countdown:0.5,", 1}, // read as 0: a cell at once
      {"x_velocity_countdown:0.5,x_velocity:0.5,", 1}, // item order in the text does not matter
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.text);
    Object *object = new Object;
    object->deserialize(row.text);
    EXPECT_EQ(row.first_step, object->getXVelocityStep());
  }
}

TEST_F(SerializationTest, EventCountReplacesTheRegistrations) {
  struct Row {
    const char *text;
    std::string events;
  };
  // Without an event count the registrations stay. With one they are all replaced: a count of 0
  // removes both, and a count of 3 with item 1 missing registers the two that are there, which are
  // then numbered 0 and 1.
  const std::vector<Row> rows = {
      {"id:5,", "event_count:2,event_name[0]:clear,event_name[1]:vn::step,"},
      {"event_count:0,", "event_count:0,"},
      {"event_count:3,event_name[0]:bang,event_name[2]:vn::step,",
       "event_count:2,event_name[0]:bang,event_name[1]:vn::step,"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.text);
    Object *object = new Object;
    object->registerInterest("clear");
    object->registerInterest(STEP_EVENT);
    object->deserialize(row.text);
    const std::string text = object->serialize(true);
    const size_t events = text.find("event_count:");
    // Cuts out the part from the event count up to the first box item, which follows the events in
    // the full text.
    EXPECT_EQ(row.events, text.substr(events, text.find("box-corner-x:") - events));
  }
}

TEST_F(SerializationTest, AViewObjectReadsItsOwnItemsAfterTheObjects) {
  struct Row {
    const char *text;
    std::function<void(const ViewObject &)> check;
    std::vector<std::string> log_lines;
  };
  // The view's setter still refuses a location out of range, but a colour is stored unchecked. As
  // with the base object's flags, any border text other than "true" reads as false.
  const std::vector<Row> rows = {
      {"border:yes,",
       [](const ViewObject &v) { EXPECT_FALSE(v.getBorder()); },
       {"ViewObject::deserialize(): border is yes"}},
      {"view_string:Time:,value:42,color:4,location:0,",
       [](const ViewObject &v) {
         // Unlike a type, which ends at a second colon, a label keeps its own colon.
         EXPECT_EQ("Time:", v.getViewString()) << "labels are read whole";
         EXPECT_EQ(42, v.getValue());
         EXPECT_EQ(BLUE, v.getColor());
         // The text has no position items; the position follows from location 0.
         EXPECT_EQ(Position(13, 1), v.getPosition());
       },
       {"ViewObject::deserialize(): view_string is Time:\n",
        "ViewObject::deserialize(): value is 42", "ViewObject::deserialize(): color is 4",
        "ViewObject::deserialize(): location is 0"}},
      {"location:9,",
       [](const ViewObject &v) { EXPECT_EQ(TOP_CENTER, v.getLocation()); },
       {"ViewObject::setLocation(): Location out of range (9).  Ignored."}},
      {"color:12,",
       [](const ViewObject &v) {
         EXPECT_EQ(12, v.getColor()) << "drawing refuses it, not reading";
       },
       {"ViewObject::deserialize(): color is 12"}},
      {"pos-x:3,pos-y:4,value:,",
       [](const ViewObject &v) {
         // With no location in the text, the position items of the base object stand. An empty
         // number reads as 0.
         EXPECT_EQ(Position(3, 4), v.getPosition());
         EXPECT_EQ(0, v.getValue());
       },
       {}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.text);
    auto *view = new ViewObject;
    // As for plain objects, the result is 0 even when an item is refused.
    EXPECT_EQ(0, view->deserialize(row.text));
    row.check(*view);
    for (const std::string &line : row.log_lines) {
      EXPECT_TRUE(logContains(line)) << line;
    }
  }
}

} // namespace
} // namespace vn
