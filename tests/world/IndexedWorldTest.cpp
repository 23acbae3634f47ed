/*
 * Plays the same scenario twice, once with the world's spatial index switched on and once with it
 * off, and demands identical results. Each run writes what happens into a journal of text lines,
 * and the two journals are compared line by line. One test uses random worlds whose objects change
 * the world from inside their event handlers, one uses refused or repeated calls with fixed
 * expected lines, and one searches near the limits of an int. The world is a single shared
 * instance, so each test shuts down the fixture's world, lets every run start and stop its own,
 * and starts the world again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "vantrel/resources/Frame.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/EventOut.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/SpatialIndex.h"

namespace vn {
namespace {

using Journal = std::vector<std::string>;

// The world of a trial, and a margin around it where objects also wander.
const int WORLD_COLUMNS = 60;
const int WORLD_ROWS = 30;
const int MARGIN = 12;

// Far enough from the origin that segment tests must walk every object.
const int FAR_AWAY = static_cast<int>(SpatialIndex::FAR_LIMIT) + 100;

// Moves made by handlers may collide in turn, but not without end.
const int MOST_NESTED_MOVES = 2;

// Seeds 1 to 150 are each played twice for 40 steps, which makes 12000 world updates; raising any
// of these numbers lengthens the test in proportion.
const int TRIALS = 150;
const int STEPS = 40;
const int MOST_OBJECTS = 120;

std::string text(Position where) {
  return std::to_string(where.getX()) + "," + std::to_string(where.getY());
}

std::string text(Box box) {
  return text(box.getCorner()) + "+" + std::to_string(box.getHorizontal()) + "x" +
         std::to_string(box.getVertical());
}

/// One trial's world: its journal, its random numbers and its actors. Both
/// runs of a trial draw the same numbers as long as they see the same events.
class Trial {
public:
  // The mode is set before the first actor exists, so all objects of a run enter a world that is
  // already in that mode.
  Trial(unsigned int seed, bool indexed) : random(seed) {
    WorldManager::getInstance().setIndexed(indexed);
    sprite.setWidth(5);
    sprite.setHeight(3);
    sprite.setLabel("ship");
    // The frame needs one character for each cell, 5 x 3 = 15, to match the width and height set
    // above.
    sprite.pushFrame(Frame(5, 3, std::string(15, '#')));
  }

  // Gives a number from 0 to bound - 1, so the bound must be at least 1. Each call advances the
  // one generator that the whole trial shares: an extra or missing draw changes everything after
  // it. The standard leaves the distribution's algorithm open, so a seed may give another scenario
  // with another standard library.
  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }
  bool chance(int percent) { return below(100) < percent; }

  // Two times in a hundred the place is far out. Otherwise columns run from -12 to 60 + 12 - 1 =
  // 71 and rows from -12 to 41, so objects also start outside the boundary.
  Position somewhere() {
    if (chance(2)) {
      return Position(FAR_AWAY + below(20), below(WORLD_ROWS));
    }
    return Position(below(WORLD_COLUMNS + 2 * MARGIN) - MARGIN,
                    below(WORLD_ROWS + 2 * MARGIN) - MARGIN);
  }

  // Shifts each coordinate by -3 to 3, close enough to meet neighbours often; no shift at all is
  // possible too.
  Position near(Position where) {
    return Position(where.getX() + below(7) - 3, where.getY() + below(7) - 3);
  }

  Box someBox() {
    switch (below(7)) {
    case 0:
      return Box(Position(-1, -1), 3, 3);
    case 1:
      return Box(Position(0, 0), 0, 0);
    case 2:
      return Box(Position(-12, 0), 25, 2); // wider than a bucket
    case 3:
      // Negative extents put the far corner up and to the left of the first one, at (2 - 3, 1 - 2)
      // = (-1, -1).
      return Box(Position(2, 1), -3, -2);
    case 4:
      // At 40 rows this is taller than the whole world of 30.
      return Box(Position(0, -20), 1, 40);
    default:
      return Box(Position(0, 0), 1, 1);
    }
  }

  Solidness someSolidness() { return static_cast<Solidness>(below(3)); }

  // Zero in 30 of 100 cases, otherwise a half step from -2 to 2, computed as (0 to 8, minus 4) /
  // 2. Fractions make some objects move only in some of the steps.
  float someSpeed() { return chance(30) ? 0.0f : static_cast<float>(below(9) - 4) / 2.0f; }

  // The check for an empty list must come first, because below(0) would ask for a number from an
  // empty range.
  Object *anyActor() { return actors.empty() ? nullptr : actors[below(actors.size())]; }

  int below(std::size_t bound) { return below(static_cast<int>(bound)); }

  void makeActor();
  void act();
  void query();
  void recordState();

  void record(const std::string &line) { journal.push_back(line); }
  std::string nameOf(const Object *object) const;
  std::string namesOf(const ObjectList &list) const;

  Journal journal;
  std::mt19937 random;
  // The living actors, in order of creation. Actors add and remove themselves, and the world owns
  // them, so this list never deletes anything.
  std::vector<Object *> actors;
  // The number for the next actor. It only grows, so a name in the journal belongs to one actor
  // even after others have been deleted.
  int made = 0;
  // How many moves started by handlers are under way at this moment, one inside the other.
  int nested_moves = 0;
  Sprite sprite{1};
};

/// An object that writes every event into its trial's journal and reacts to
/// collisions and out events by changing the world at random.
class Actor : public Object {
public:
  // The number becomes the object's type, which the journal uses as its name. The trial must
  // outlive the actor, because the destructor still writes to it.
  Actor(Trial &trial, int number) : trial(trial) {
    setType(std::to_string(number));
    trial.actors.push_back(this);
  }

  // Records the deletion, so the order in which the world deletes objects is compared too. Leaving
  // the list here keeps anyActor() from returning a deleted object.
  ~Actor() override {
    trial.record("deleted " + getType());
    trial.actors.erase(std::find(trial.actors.begin(), trial.actors.end(), this));
  }

  int eventHandler(const Event *event) override {
    if (event->getType() == COLLISION_EVENT) {
      const auto *collision = static_cast<const EventCollision *>(event);
      // This actor may be either object of the pair, so the other one has to be picked by
      // comparison.
      Object *other =
          collision->getObject1() == this ? collision->getObject2() : collision->getObject1();
      trial.record(getType() + " collides: " + collision->getObject1()->getType() + " into " +
                   collision->getObject2()->getType() + " at " + text(collision->getPosition()));
      react(other);
    } else if (event->getType() == OUT_EVENT) {
      trial.record(getType() + " out at " + text(getPosition()));
      if (trial.chance(30)) {
        setPosition(trial.somewhere());
      }
    }
    return 1;
  }

private:
  // Runs inside the world's own collision handling, so these changes hit its lists and its index
  // while a move is still in progress. Numbers 9 to 11 do nothing, which leaves a quarter of the
  // collisions without a reaction.
  void react(Object *other) {
    WorldManager &world = WorldManager::getInstance();
    switch (trial.below(12)) {
    case 0:
      world.markForDelete(other);
      break;
    case 1:
      world.markForDelete(this);
      break;
    case 2:
      other->setPosition(trial.near(other->getPosition()));
      break;
    case 3:
      other->setActive(false);
      break;
    case 4:
      other->setSolidness(trial.someSolidness());
      break;
    case 5:
      setSolidness(trial.someSolidness());
      break;
    case 6:
      other->setBox(trial.someBox());
      break;
    case 7:
      // moveObject() can cause collisions that lead back into react(). The counter goes up before
      // the move and down after it, so it holds the current depth: a push within a push is
      // allowed, a third level is not.
      if (trial.nested_moves < MOST_NESTED_MOVES) {
        trial.nested_moves++;
        const int result = world.moveObject(other, trial.near(other->getPosition()));
        // Naming the other object after the move relies on deletion being put off, since a handler
        // that ran during the move may have marked it.
        trial.record(getType() + " pushes " + other->getType() + ": " + std::to_string(result));
        trial.nested_moves--;
      }
      break;
    case 8:
      other->setNoSoft(!other->getNoSoft());
      break;
    default:
      break;
    }
  }

  Trial &trial;
};

// A search that finds nothing gives "none", so a hit in one run and a miss in the other show up as
// different lines.
std::string Trial::nameOf(const Object *object) const {
  return object == nullptr ? "none" : object->getType();
}

// Keeps the order of the list, so both modes must find the same objects in the same order, not
// merely the same set.
std::string Trial::namesOf(const ObjectList &list) const {
  std::string names;
  for (ObjectListIterator it(&list); !it.isDone(); it.next()) {
    names += nameOf(it.currentObject()) + " ";
  }
  return names;
}

// The pointer need not be kept here, because the constructor enters the actor into the list.
// Properties that are not drawn stay at the object's defaults.
void Trial::makeActor() {
  auto *actor = new Actor(*this, made++);
  actor->setPosition(somewhere());
  if (chance(60)) {
    actor->setBox(someBox());
  }
  if (chance(40)) {
    actor->setSolidness(someSolidness());
  }
  actor->setNoSoft(chance(20));
  actor->setXVelocity(someSpeed());
  actor->setYVelocity(someSpeed());
  if (chance(10)) {
    actor->setActive(false);
  }
}

/// What a game does between steps: makes, changes, revives and ends objects.
void Trial::act() {
  WorldManager &world = WorldManager::getInstance();
  Object *actor = anyActor();
  // With all actors gone, a new one is made, so a trial can recover from an empty world.
  if (actor == nullptr) {
    makeActor();
    return;
  }
  switch (below(10)) {
  case 0:
    makeActor();
    break;
  case 1:
    // Inactive actors stay in the list, so a later draw can bring them back.
    actor->setActive(!actor->isActive());
    break;
  case 2:
    // All actors share the trial's one sprite, which lives until after the world has been shut
    // down.
    actor->setSprite(&sprite);
    actor->setCentered(chance(50));
    break;
  case 3:
    actor->setPosition(somewhere());
    break;
  case 4:
    // With a shared id, objectWithId() has several candidates, and both modes must settle on the
    // same one. The second draw may also pick the actor itself, which changes nothing.
    actor->setId(anyActor()->getId()); // two objects now share an id
    break;
  case 5:
    world.markForDelete(actor);
    break;
  case 6:
    actor->setSolidness(someSolidness());
    break;
  default:
    actor->setXVelocity(someSpeed());
    break;
  }
}

/// Every kind of search, at random places, written down by name.
void Trial::query() {
  const WorldManager &world = WorldManager::getInstance();
  const Position where = somewhere();
  // The extents run from -5 to 24 and from -2 to 9, so boxes with no extent or a negative one are
  // searched as well.
  const Box box(where, below(30) - 5, below(12) - 2);
  // The radius runs from 0 / 10 - 1 = -1 to 199 / 10 - 1 = 18.9, so negative and zero radii occur.
  const Circle circle(where, static_cast<float>(below(200)) / 10.0f - 1.0f);
  // Most lines are short, within 3 cells each way; one in ten leads to any place, which can be far
  // out.
  const Line line(where, chance(10) ? somewhere() : near(where));
  record("in box " + text(box) + ": " + namesOf(world.objectsInBox(box)));
  record("at " + text(where) + ": " + namesOf(world.objectsAtPosition(where)));
  record("in circle: " + namesOf(world.objectsInCircle(circle)));
  record("on line: " + namesOf(world.objectsOnLine(line)));
  if (Object *actor = anyActor()) {
    record("with id of " + nameOf(actor) + ": " + nameOf(world.objectWithId(actor->getId())));
    // Asks what the actor would hit at a nearby place without moving it there.
    record("colliding with " + nameOf(actor) + ": " +
           namesOf(world.getCollisions(actor, near(actor->getPosition()))));
  }
}

// Written once at the end, it brings out differences in state that no event or search has shown.
void Trial::recordState() {
  const ObjectList all = WorldManager::getInstance().getAllObjects(true);
  for (ObjectListIterator it(&all); !it.isDone(); it.next()) {
    const Object *object = it.currentObject();
    record(nameOf(object) + " is at " + text(object->getPosition()) + " box " +
           text(object->getBox()) + " solidness " + std::to_string(object->getSolidness()) +
           (object->isActive() ? " active" : " inactive"));
  }
}

/// The journal of one run of a trial: a world of random objects stepped and
/// searched, then shut down.
Journal runTrial(unsigned int seed, bool indexed) {
  // The world is started before the trial builds its objects and shut down while the trial still
  // exists, because the actors' destructors write into its journal. Those last lines are part of
  // the comparison.
  WorldManager &world = WorldManager::getInstance();
  world.startUp();
  world.setBoundary(Box(Position(0, 0), WORLD_COLUMNS, WORLD_ROWS));
  Trial trial(seed, indexed);
  // Between 2 and 121 objects, so a collision is possible even in the smallest world.
  const int objects = trial.below(MOST_OBJECTS) + 2;
  for (int i = 0; i < objects; i++) {
    trial.makeActor();
  }
  for (int step = 0; step < STEPS; step++) {
    trial.record("step " + std::to_string(step));
    // The count is drawn once, at the start of the loop, and gives 0 to 3 changes.
    for (int change = trial.below(4); change > 0; change--) {
      trial.act();
    }
    // Searching before the update tests the index just after the changes, with no world step in
    // between to bring it up to date.
    trial.query();
    world.update();
  }
  trial.recordState();
  world.shutDown();
  return trial.journal;
}

/// Where the journals of a trial's two runs part, if they do.
::testing::AssertionResult sameJournals(const Journal &indexed, const Journal &walked) {
  // With both ends given, mismatch() stops at the end of the shorter journal. The journals agree
  // only if both iterators have reached their ends; a journal that merely begins like the other
  // fails, and the message shows "(end)" for the shorter one. The line number counts from 0.
  const auto difference =
      std::mismatch(indexed.begin(), indexed.end(), walked.begin(), walked.end());
  if (difference.first == indexed.end() && difference.second == walked.end()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "line " << (difference.first - indexed.begin())
         << ":\n  indexed: " << (difference.first == indexed.end() ? "(end)" : *difference.first)
         << "\n  walked:  " << (difference.second == walked.end() ? "(end)" : *difference.second);
}

class IndexedWorldTest : public test::WorldTest {};

TEST_F(IndexedWorldTest, EveryEventAndSearchMatchesTheWalkOverEveryObject) {
  world().shutDown();
  for (unsigned int seed = 1; seed <= TRIALS; seed++) {
    const Journal indexed = runTrial(seed, true);
    const Journal walked = runTrial(seed, false);
    // Stops at the first seed that differs and names it, so runTrial() can be repeated with that
    // seed alone.
    ASSERT_TRUE(sameJournals(indexed, walked)) << "seed " << seed;
  }
  world().startUp();
}

// Puts spaces only between the names, so an empty list gives an empty string and the expected
// lines below can be written exactly.
std::string typesOf(const ObjectList &list) {
  std::string types;
  for (ObjectListIterator it(&list); !it.isDone(); it.next()) {
    types += (types.empty() ? "" : " ") + it.currentObject()->getType();
  }
  return types;
}

using Row = std::vector<test::Probe *>;

/// Objects "a" to "d" in a row, one in every third column, each writing
/// "<name> deleted" into the journal.
Row makeRow(Journal &journal) {
  Row row;
  for (const char *name : {"a", "b", "c", "d"}) {
    auto *probe = new test::Probe(name, journal);
    probe->setType(name);
    // The row's size before the insertion gives the column: "a" to "d" stand at 0, 3, 6 and 9.
    probe->setPosition(Position(3 * static_cast<int>(row.size()), 0));
    row.push_back(probe);
  }
  return row;
}

/// A misuse of the world and what it leaves behind: what its calls return,
/// then what the world lists and finds, and what it deletes at shut-down.
struct Misuse {
  const char *name;
  // Receives "a" to "d" as row[0] to row[3]. It may delete row[0], but row[1] must survive,
  // because runMisuse() uses it for a collision search afterwards.
  std::function<void(const Row &row, Journal &journal)> act;
  const char *logged; ///< a log line that the misuse must write, or ""
  Journal expected;
};

// Plays one misuse in a fresh world and returns its journal: the lines of the act itself, then the
// listings, then the deletions made by shutDown(). The order of these steps is the order of the
// expected lines.
Journal runMisuse(const Misuse &misuse, bool indexed) {
  test::stopLog();
  test::startLog(); // a fresh log, holding this run's lines only
  WorldManager &world = WorldManager::getInstance();
  world.startUp();
  world.setIndexed(indexed);
  Journal journal;
  const Row row = makeRow(journal);
  misuse.act(row, journal);
  journal.push_back("all: " + typesOf(world.getAllObjects(true)));
  journal.push_back("in box: " + typesOf(world.objectsInBox(Box(Position(0, 0), 12, 1))));
  // Asks what "b" would hit at (0, 0), where "a" stands. The answer is "a" as long as that object
  // is in the world and active, and nothing once it has been removed.
  journal.push_back("colliding: " + typesOf(world.getCollisions(row[1], Position(0, 0))));
  world.shutDown();
  if (!test::logContains(misuse.logged)) {
    // A missing log line becomes an extra journal line, so it fails the comparison with the
    // expected journal and needs no check of its own.
    journal.push_back("not logged: " + std::string(misuse.logged));
  }
  return journal;
}

std::string result(const char *call, int value) {
  return std::string(call) + ": " + std::to_string(value);
}

const char *const NOT_IN_WORLD = "SceneGraph::updateActive(): object (a) is not in the world!";

TEST_F(IndexedWorldTest, RefusedOrRepeatedCallsNeverLeaveAnObjectListedTwiceOrAfterItsDeletion) {
  WorldManager &w = world();
  const std::vector<Misuse> misuses = {
      {"deactivating a removed object",
       [&w](const Row &row, Journal &journal) {
         // A removed object no longer belongs to the world, so the act deletes it itself. That is
         // why "a deleted" comes before the listings and not among the deletions at shut-down.
         journal.push_back(result("remove", w.removeObject(row[0])));
         // The refused call must leave the flag as it was, so the object still reports itself
         // active.
         journal.push_back(result("deactivate", row[0]->setActive(false)));
         journal.push_back(row[0]->isActive() ? "still active" : "inactive");
         delete row[0];
       },
       NOT_IN_WORLD,
       {"remove: 0", "deactivate: -1", "still active", "a deleted", "all: b c d", "in box: b c d",
        "colliding: ", "b deleted", "c deleted", "d deleted"}},
      {"activating a removed inactive object",
       [&w](const Row &row, Journal &journal) {
         journal.push_back(result("deactivate", row[0]->setActive(false)));
         journal.push_back(result("remove", w.removeObject(row[0])));
         journal.push_back(result("activate", row[0]->setActive(true)));
         delete row[0];
       },
       NOT_IN_WORLD,
       {"deactivate: 0", "remove: 0", "activate: -1", "a deleted", "all: b c d", "in box: b c d",
        "colliding: ", "b deleted", "c deleted", "d deleted"}},
      {"changing a removed object, then putting it back",
       [&w](const Row &row, Journal &journal) {
         journal.push_back(result("remove", w.removeObject(row[0])));
         // These setters succeed on an object outside the world, but they must not bring it back
         // into the scene's lists: the search at altitude 2 still finds only "b c d". The new
         // altitude takes effect on insertion, which puts "a" at the end of the order, so it is
         // also deleted last.
         journal.push_back(result("soft", row[0]->setSolidness(SOFT)));
         journal.push_back(result("hidden", row[0]->setVisible(false)));
         journal.push_back(result("shown", row[0]->setVisible(true)));
         journal.push_back(result("raised", row[0]->setAltitude(3)));
         journal.push_back("visible at 2: " + typesOf(w.getSceneGraph().visibleObjects(2)));
         journal.push_back(result("insert", w.insertObject(row[0])));
         journal.push_back("visible at 3: " + typesOf(w.getSceneGraph().visibleObjects(3)));
       },
       "",
       {"remove: 0", "soft: 0", "hidden: 0", "shown: 0", "raised: 0", "visible at 2: b c d",
        "insert: 0", "visible at 3: a", "all: b c d a", "in box: b c d a", "colliding: a",
        "b deleted", "c deleted", "d deleted", "a deleted"}},
      {"inserting an object twice",
       [&w](const Row &row, Journal &journal) {
         // The refusal must leave the existing entry where it was: "a" stays first in the lists
         // and is deleted only once.
         journal.push_back(result("insert", w.insertObject(row[0])));
       },
       "SceneGraph::insertObject(): object ",
       {"insert: -1", "all: a b c d", "in box: a b c d", "colliding: a", "a deleted", "b deleted",
        "c deleted", "d deleted"}},
      {"inserting an inactive object twice",
       [&w](const Row &row, Journal &journal) {
         journal.push_back(result("deactivate", row[0]->setActive(false)));
         // Being inactive does not make the object absent, so this insertion is refused as well.
         // Activating it afterwards lists it once, behind the others.
         journal.push_back(result("insert", w.insertObject(row[0])));
         journal.push_back(result("activate", row[0]->setActive(true)));
       },
       " is already in the world",
       {"deactivate: 0", "insert: -1", "activate: 0", "all: b c d a", "in box: b c d a",
        "colliding: a", "b deleted", "c deleted", "d deleted", "a deleted"}},
  };
  w.shutDown();
  for (const Misuse &misuse : misuses) {
    SCOPED_TRACE(misuse.name);
    const Journal indexed = runMisuse(misuse, true);
    EXPECT_TRUE(sameJournals(indexed, runMisuse(misuse, false)));
    // Only the indexed journal is compared with the expected lines; the walked one is covered by
    // the comparison above.
    EXPECT_EQ(misuse.expected, indexed);
  }
  w.startUp();
}

// Places and extents at and near the ends of an int, where far edges and the
// differences of places leave its range.
const std::vector<int> EXTREMES = {std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::min() + 1,
                                   -2000000000,
                                   -300000000,
                                   -1,
                                   0,
                                   1,
                                   300000000,
                                   2000000000,
                                   std::numeric_limits<int>::max() - 1,
                                   std::numeric_limits<int>::max()};

const int SEARCHES_FAR_OUT = 200;
const int FAR_OUT_TRIALS = 20;

/// Every kind of search with places and extents near the ends of an int, in
/// a world of 20 objects near the origin and one stretched as far as an
/// object may reach.
Journal searchFarOut(unsigned int seed, bool indexed) {
  // Builds a small world, then writes down 200 rounds of searches with places and extents drawn
  // from EXTREMES. Only the places depend on the seed; the objects are the same in each run.
  WorldManager &world = WorldManager::getInstance();
  world.startUp();
  world.setIndexed(indexed);
  for (int i = 0; i < 20; i++) {
    auto *object = new Object;
    object->setType(std::to_string(i));
    // A grid of five columns 4 apart and four rows 3 apart: object 7 stands at (7 % 5 * 4, 7 / 5 *
    // 3) = (8, 3).
    object->setPosition(Position(i % 5 * 4, i / 5 * 3));
  }
  auto *stretched = new Object;
  stretched->setType("stretched");
  stretched->setPosition(Position(MAX_COORDINATE, -MAX_COORDINATE));
  // Position and offset cancel out, so in the world the box starts at (0, 0) and runs
  // MAX_COORDINATE columns to the right over two rows, across the first row of the grid.
  stretched->setBox(Box(Position(-MAX_COORDINATE, MAX_COORDINATE), MAX_COORDINATE, 2));

  Journal journal;
  // The far edge is at -2300000000, below the lowest int. Wrapped to 32 bits it would be
  // 1994967296, and the search would find the objects near the origin.
  const Box beyond_the_left(Position(-2000000000, 0), -300000000, 1);
  journal.push_back("left of the world: " + typesOf(world.objectsInBox(beyond_the_left)));
  std::mt19937 random(seed);
  const auto extreme = [&random]() {
    return EXTREMES[std::uniform_int_distribution<std::size_t>(0, EXTREMES.size() - 1)(random)];
  };
  const auto place = [&extreme]() { return Position(extreme(), extreme()); };
  for (int search = 0; search < SEARCHES_FAR_OUT; search++) {
    const Box box(place(), extreme(), extreme());
    journal.push_back("in box " + text(box) + ": " + typesOf(world.objectsInBox(box)));
    const Position where = place();
    journal.push_back("at " + text(where) + ": " + typesOf(world.objectsAtPosition(where)));
    // The radius may be negative or huge, and the cast to float rounds it: the highest int becomes
    // 2147483648.
    journal.push_back("in circle: " + typesOf(world.objectsInCircle(
                                          Circle(place(), static_cast<float>(extreme())))));
    journal.push_back("on line: " + typesOf(world.objectsOnLine(Line(place(), place()))));
    journal.push_back("colliding: " + typesOf(world.getCollisions(stretched, place())));
  }
  world.shutDown();
  return journal;
}

TEST_F(IndexedWorldTest, SearchesBeyondAnIntsRangeFindWhatTheWalkFinds) {
  world().shutDown();
  for (unsigned int seed = 1; seed <= FAR_OUT_TRIALS; seed++) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Journal indexed = searchFarOut(seed, true);
    ASSERT_TRUE(sameJournals(indexed, searchFarOut(seed, false)));
    // Equal journals could still share the same wrong answer, so this line is checked against a
    // fixed result: nothing found. It must remain the first entry that searchFarOut() writes.
    ASSERT_EQ("left of the world: ", indexed.front());
  }
  world().startUp();
}

} // namespace
} // namespace vn
