/*
 * Tests the world manager through direct calls: taking objects in, moving and colliding them,
 * deleting, drawing, following with the view and searching. Probes write what happens to them into
 * the fixture's journal, so most tests set up a small scene, make one call or update, and compare
 * the whole journal, which checks the order and that nothing extra happened. Objects enter a
 * started world when they are constructed and are deleted by it, so a test deletes one itself only
 * when the world doesn't hold it. The fixture's boundary and view of 80 x 24 cells are the
 * starting point that the view tests replace.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/EventMouse.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/EventOut.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/ViewObject.h"

namespace vn {
namespace {

using Journal = std::vector<std::string>;

// Copies the list into a vector, so that contents and order can be compared in one check.
std::vector<Object *> members(const ObjectList &list) {
  std::vector<Object *> result;
  for (ObjectListIterator it(&list); !it.isDone(); it.next()) {
    result.push_back(it.currentObject());
  }
  return result;
}

/// A view object that writes "<name> draw" instead of drawing.
class ViewProbe : public ViewObject {
public:
  ViewProbe(std::string name, Journal &journal) : name(std::move(name)), journal(journal) {}
  void draw() override { journal.push_back(name + " draw"); }

private:
  std::string name;
  Journal &journal;
};

/// A probe that always lives at the same address, so that a pointer kept to
/// a deleted one would match the next one made.
class ReusedProbe : public test::Probe {
public:
  using Probe::Probe;

  // Ignores the size and hands out the one buffer, so only one such probe may live at a time. A
  // second one made earlier would be built on top of the first.
  static void *operator new(std::size_t) { return storage; }
  // Nothing to free: the destructor has run by now and the buffer is simply used again.
  static void operator delete(void *) {}

private:
  // Declared without a size because sizeof the class isn't known until the class is complete.
  static unsigned char storage[];
};

// Raw bytes have no alignment of their own to suit an object, hence the alignas.
alignas(ReusedProbe) unsigned char ReusedProbe::storage[sizeof(ReusedProbe)];

class WorldManagerTest : public test::WorldTest {
protected:
  // Sets the position directly instead of moving the probe, so placing it sends no collision or
  // out events, even on top of another object. The world owns the result.
  test::Probe *probeAt(const std::string &name, Position where) {
    auto *probe = new test::Probe(name, journal);
    probe->setPosition(where);
    return probe;
  }
};

TEST_F(WorldManagerTest, ObjectsEnterOnlyAStartedWorld) {
  world().shutDown();
  LogManager::getInstance().setLogLevel(2);

  // The constructor is what tries to enter the world, so making the object is enough to log the
  // refusal.
  Object *outsider = new Object;

  EXPECT_TRUE(members(world().getAllObjects(true)).empty());
  EXPECT_TRUE(logContains("WorldManager::insertObject(): Not adding Object " +
                          std::to_string(outsider->getId()) + "\n"));
  EXPECT_TRUE(logContains("                              because WorldManager not started.\n"));
  // The world never took it in, so its shut-down won't delete it.
  delete outsider;
}

// Collision and out events are made by the world itself during moves, and get a different message
// from the input and step events. Other names, the program's own or an engine one such as
// "vn::view", are accepted.
TEST_F(WorldManagerTest, AcceptsEveryEventButInputStepCollisionAndOut) {
  struct Row {
    std::string type;
    bool valid;
    std::string message;
  };
  const std::vector<Row> rows = {
      {KEYBOARD_EVENT, false, "WorldManager does not handle vn::keyboard"},
      {MOUSE_EVENT, false, "WorldManager does not handle vn::mouse"},
      {STEP_EVENT, false, "WorldManager does not handle vn::step"},
      {COLLISION_EVENT, false, "Event vn::collision handled automatically."},
      {OUT_EVENT, false, "Event vn::out handled automatically."},
      {"clear", true, ""},
      {"vn::view", true, ""},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.type);
    EXPECT_EQ(row.valid, world().isValid(row.type));
    if (!row.valid) {
      // The log keeps the messages of earlier rows, but each expected text names its event type,
      // so a row can't match another's message.
      EXPECT_TRUE(logContains("WorldManager::isValid(): " + row.message));
    }
  }
}

// A spectral object on either side means no collision at all. Otherwise both objects get an event,
// and the move is blocked if both are hard, or if the mover has no_soft set and the target is
// soft. A soft mover with no_soft set still passes a hard target.
TEST_F(WorldManagerTest, SolidnessDecidesWhetherAMoveCollidesAndIsBlocked) {
  struct Row {
    Solidness mover;
    bool no_soft;
    Solidness target;
    int result;
    bool events;
  };
  const std::vector<Row> rows = {
      {HARD, false, HARD, -1, true},     {SOFT, false, HARD, 0, true},
      {HARD, false, SOFT, 0, true},      {SOFT, false, SOFT, 0, true},
      {HARD, true, SOFT, -1, true},      {SOFT, true, SOFT, -1, true},
      {SOFT, true, HARD, 0, true},       {SPECTRAL, false, HARD, 0, false},
      {HARD, false, SPECTRAL, 0, false}, {SPECTRAL, true, SOFT, 0, false},
  };
  const Position from(10, 10);
  const Position to(11, 10);
  for (const Row &row : rows) {
    SCOPED_TRACE("mover " + std::to_string(row.mover) + (row.no_soft ? " no_soft" : "") +
                 ", target " + std::to_string(row.target));
    // Also drops the entries written when the last row's probes were deleted.
    journal.clear();
    test::Probe *mover = probeAt("mover", from);
    test::Probe *target = probeAt("target", to);
    mover->setSolidness(row.mover);
    mover->setNoSoft(row.no_soft);
    target->setSolidness(row.target);

    EXPECT_EQ(row.result, world().moveObject(mover, to));

    // A blocked mover stays where it was; otherwise it ends on the target's cell.
    EXPECT_EQ(row.result == 0 ? to : from, mover->getPosition());
    const Journal events = {"mover vn::collision", "target vn::collision"};
    EXPECT_EQ(row.events ? events : Journal{}, journal);
    world().markForDelete(mover); // out of the way of the next row
    world().markForDelete(target);
    // Marking alone deletes nothing; the update does, so that the next row starts with an empty
    // world.
    world().update();
  }
}

// Both sides get the same description: the mover first, the object it met second, and the cell the
// move was aimed at. That cell isn't the mover's position, as the wall blocks the move and the
// mover stays at (5, 5).
TEST_F(WorldManagerTest, CollisionEventsNameTheMoverTheOtherAndTheTarget) {
  test::Probe *mover = probeAt("mover", Position(5, 5));
  test::Probe *wall = probeAt("wall", Position(6, 5));
  std::vector<EventCollision> seen;
  const auto keep = [&seen](const Event *event) {
    // Keeps a copy, so the checks don't depend on how long the event lives. The cast holds because
    // collisions are the only events this scene produces.
    seen.push_back(*static_cast<const EventCollision *>(event));
  };
  mover->on_event = keep;
  wall->on_event = keep;

  world().moveObject(mover, Position(6, 5));

  ASSERT_EQ(2u, seen.size());
  for (const EventCollision &event : seen) {
    EXPECT_EQ(COLLISION_EVENT, event.getType());
    EXPECT_EQ(mover, event.getObject1());
    EXPECT_EQ(wall, event.getObject2());
    EXPECT_EQ(Position(6, 5), event.getPosition());
  }
}

// At (6, 5) the mover covers columns 6 and 7. The wall in column 6 already blocks the move, yet
// the two objects in column 7 still get their events, in the order they were made.
TEST_F(WorldManagerTest, EveryCollisionGetsItsEventsEvenAfterTheMoveIsBlocked) {
  test::Probe *mover = probeAt("mover", Position(5, 5));
  mover->setBox(Box(Position(0, 0), 2, 1)); // two cells wide: reaches all three below
  probeAt("wall", Position(6, 5));
  probeAt("soft", Position(7, 5))->setSolidness(SOFT);
  test::Probe *shy = probeAt("shy", Position(7, 5));
  // Turning spectral takes away only this object's own objection; the wall still blocks.
  shy->on_event = [shy](const Event *) { shy->setSolidness(SPECTRAL); };

  EXPECT_EQ(-1, world().moveObject(mover, Position(6, 5)));

  EXPECT_EQ((Journal{"mover vn::collision", "wall vn::collision", "mover vn::collision",
                     "soft vn::collision", "mover vn::collision", "shy vn::collision"}),
            journal);
  EXPECT_EQ(Position(5, 5), mover->getPosition());
}

// The target is hard when the move begins, so the events are sent, but whether it blocks is
// decided from its solidness after its handler has run.
TEST_F(WorldManagerTest, ATargetTurnedSpectralByItsHandlerDoesNotBlock) {
  test::Probe *mover = probeAt("mover", Position(5, 5));
  test::Probe *shy = probeAt("shy", Position(6, 5));
  shy->on_event = [shy](const Event *) { shy->setSolidness(SPECTRAL); };

  EXPECT_EQ(0, world().moveObject(mover, Position(6, 5)));
  EXPECT_EQ(Position(6, 5), mover->getPosition());
}

// The event marks the change from inside to outside, not being outside. With a boundary of columns
// 0 to 79 and rows 0 to 23, a one-cell object is out from column 80 or row 24 on, and at -1.
// Leaving doesn't block the move, which still returns 0.
TEST_F(WorldManagerTest, OutEventsComeOnlyWhenTheBoxLeavesTheBoundary) {
  struct Move {
    Position to;
    bool out;
  };
  // Each move starts where the one before ended, so the order of the rows matters.
  const std::vector<Move> moves = {
      {Position(79, 10), false}, // still the last column
      {Position(80, 10), true},  // just left
      {Position(81, 10), false}, // already outside
      {Position(40, 10), false}, // back in
      {Position(40, -1), true},  // out at the top
      {Position(-5, 30), false}, // outside to outside
      {Position(0, 23), false},  // the last row
      {Position(0, 24), true},   // out at the bottom
  };
  test::Probe *probe = probeAt("probe", Position(78, 10));
  probe->setSolidness(SPECTRAL);
  for (const Move &move : moves) {
    SCOPED_TRACE(std::to_string(move.to.getX()) + ", " + std::to_string(move.to.getY()));
    journal.clear();
    EXPECT_EQ(0, world().moveObject(probe, move.to));
    EXPECT_EQ(move.out ? Journal{"probe vn::out"} : Journal{}, journal);
  }
}

TEST_F(WorldManagerTest, UpdateMovesByVelocity) {
  struct Row {
    float velocity;
    std::vector<int> columns;
  };
  // Fractions of a cell are carried over between updates: at 0.5 the object moves one cell in
  // every second update, giving 10, 11, 11, 12.
  const std::vector<Row> rows = {
      {1.0f, {11, 12, 13, 14}},
      {0.5f, {10, 11, 11, 12}},
      {-2.0f, {8, 6, 4, 2}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.velocity);
    Object *object = new Object;
    // Objects of earlier rows stay in the world and keep moving, so they must not collide with the
    // later ones that start on the same cell.
    object->setSolidness(SPECTRAL);
    object->setPosition(Position(10, 3));
    object->setXVelocity(row.velocity);
    std::vector<int> columns;
    for (size_t i = 0; i < row.columns.size(); i++) {
      world().update();
      columns.push_back(object->getPosition().getX());
    }
    EXPECT_EQ(row.columns, columns);
    EXPECT_EQ(3, object->getPosition().getY());
  }
}

TEST_F(WorldManagerTest, MarkedObjectsAreDeletedOnceAfterAllMovesOfTheStep) {
  test::Probe *marked = probeAt("marked", Position(5, 5));
  test::Probe *runner = probeAt("runner", Position(79, 5));
  runner->setXVelocity(1);

  EXPECT_EQ(0, world().markForDelete(marked));
  // The second mark is accepted but adds nothing: the journal shows one deletion.
  EXPECT_EQ(0, world().markForDelete(marked));
  world().update();

  EXPECT_EQ((Journal{"runner vn::out", "marked deleted"}), journal);
  EXPECT_EQ(std::vector<Object *>{runner}, members(world().getAllObjects(true)));
  journal.clear();
  // The runner is already outside, so it gets no second out event, and the mark was used up by the
  // first update.
  world().update();
  EXPECT_EQ(Journal{}, journal);
}

// A mark changes nothing until the end of the update: the object is still found by position, still
// gets its collision event and still blocks, which leaves the runner at (5, 5).
TEST_F(WorldManagerTest, AMarkedObjectCollidesAndIsFoundUntilTheEndOfTheUpdate) {
  test::Probe *marked = probeAt("marked", Position(6, 5));
  test::Probe *runner = probeAt("runner", Position(5, 5));
  runner->setXVelocity(1);
  world().markForDelete(marked);

  EXPECT_TRUE(world().isMarkedForDelete(marked));
  EXPECT_FALSE(world().isMarkedForDelete(runner));
  EXPECT_EQ(std::vector<Object *>{marked}, members(world().objectsAtPosition(Position(6, 5))));
  bool marked_when_hit = false;
  // Asked from inside the update, to show that the mark can already be seen by the handlers that
  // meet the object.
  runner->on_event = [&](const Event *) { marked_when_hit = world().isMarkedForDelete(marked); };
  world().update();

  EXPECT_TRUE(marked_when_hit);
  EXPECT_EQ((Journal{"runner vn::collision", "marked vn::collision", "marked deleted"}), journal);
  EXPECT_EQ(Position(5, 5), runner->getPosition());
}

// The second object is marked while the walk over the marked ones is under way. It joins at the
// end, after the third, and doesn't wait for the next update.
TEST_F(WorldManagerTest, ObjectsMarkedByADestructorGoInTheSameWalk) {
  test::Probe *first = probeAt("first", Position(1, 1));
  test::Probe *second = probeAt("second", Position(2, 2));
  test::Probe *third = probeAt("third", Position(3, 3));
  first->on_delete = [second] { world().markForDelete(second); };
  third->on_delete = [first] { world().markForDelete(first); }; // already deleted: a no-op

  world().markForDelete(first);
  world().markForDelete(third);
  world().update();

  EXPECT_EQ((Journal{"first deleted", "third deleted", "second deleted"}), journal);
  EXPECT_TRUE(members(world().getAllObjects(true)).empty());
}

// A mark on an object deleted earlier in the walk is ignored, but here a new object lives at that
// address. It has to count as a new one and be deleted too, so comparing with the addresses
// already handled isn't enough.
TEST_F(WorldManagerTest, AnObjectMadeAtADeletedOnesAddressInTheWalkCanBeMarked) {
  auto *first = new ReusedProbe("first", journal);
  test::Probe *second = probeAt("second", Position(2, 2));
  second->on_delete = [this] {
    auto *successor = new ReusedProbe("successor", journal); // first's address
    world().markForDelete(successor);
  };

  world().markForDelete(first);
  world().markForDelete(second);
  world().update();

  EXPECT_EQ((Journal{"first deleted", "second deleted", "successor deleted"}), journal);
  EXPECT_TRUE(members(world().getAllObjects(true)).empty());
}

// The sleeper was made first and still goes last, since the inactive objects are deleted after the
// active ones.
TEST_F(WorldManagerTest, ShutDownDeletesActiveObjectsThenInactiveOnes) {
  test::Probe *sleeper = probeAt("sleeper", Position(1, 1));
  sleeper->setActive(false);
  probeAt("walker", Position(2, 2));

  world().shutDown();

  EXPECT_EQ((Journal{"walker deleted", "sleeper deleted"}), journal);
}

TEST_F(WorldManagerTest, AnObjectMarkedBeforeAShutDownIsNotDeletedAgain) {
  // As when the window closes during an iteration: the input manager stops the
  // engine, and the same iteration's update and draw still run.
  test::Probe *marked = probeAt("marked", Position(1, 1));
  world().markForDelete(marked);

  world().shutDown();
  // The mark must not outlive the shut-down: an update that still acted on it would delete the
  // object twice.
  world().update();
  world().draw();

  EXPECT_EQ(Journal{"marked deleted"}, journal);
}

// The wall's handler shuts the world down in the middle of the runner's move, which deletes the
// runner, the wall and the rest. The update must then touch none of them: the second wall gets no
// collision, and the last object neither moves nor is deleted again for its mark.
TEST_F(WorldManagerTest, AShutDownDuringACollisionEndsTheUpdate) {
  test::Probe *runner = probeAt("runner", Position(1, 1));
  runner->setXVelocity(1);
  test::Probe *wall = probeAt("wall", Position(2, 1));
  probeAt("wall2", Position(2, 1));
  test::Probe *later = probeAt("later", Position(5, 5));
  later->setXVelocity(1);
  wall->on_event = [](const Event *) { world().shutDown(); };
  world().markForDelete(later);

  world().update();

  EXPECT_EQ((Journal{"runner vn::collision", "wall vn::collision", "runner deleted", "wall deleted",
                     "wall2 deleted", "later deleted"}),
            journal);
}

// The view covers columns 10 to 29 and rows 0 to 9. Lower altitudes are drawn first, so higher
// ones end up on top, and objects at the same altitude are drawn in the order they were made.
TEST_F(WorldManagerTest, DrawsVisibleObjectsInTheViewLayerByLayer) {
  world().setView(Box(Position(10, 0), 20, 10));
  probeAt("top", Position(15, 5))->setAltitude(4);
  probeAt("ground", Position(15, 5))->setAltitude(0);
  probeAt("middle", Position(15, 5));
  // The last cell of the view, still inside.
  probeAt("ground2", Position(29, 9))->setAltitude(0);
  probeAt("left of view", Position(9, 5));
  probeAt("right of view", Position(30, 5));
  probeAt("hidden", Position(15, 5))->setVisible(false);
  probeAt("asleep", Position(15, 5))->setActive(false);
  auto *hud = new ViewProbe("hud", journal);
  // Far outside the view, yet drawn, because a view object isn't tested against it.
  hud->setPosition(Position(100, 100));
  auto *wide = probeAt("overlapping the edge", Position(8, 5));
  // Covers columns 8 to 10, and one cell in the view is enough to be drawn.
  wide->setBox(Box(Position(0, 0), 3, 1));

  world().draw();

  EXPECT_EQ((Journal{"ground draw", "ground2 draw", "middle draw", "overlapping the edge draw",
                     "top draw", "hud draw"}),
            journal);
}

// The view is centred on the object, so its corner is the position less (40, 12), then kept
// between (0, 0) and (200 - 80, 100 - 24) = (120, 76). For example, (100, 50) gives (60, 38),
// while (190, 95) would give (150, 83) and is held at (120, 76).
TEST_F(WorldManagerTest, ViewFollowingKeepsTheViewWithinTheBoundary) {
  world().setBoundary(Box(Position(0, 0), 200, 100));
  world().setView(Box(Position(0, 0), 80, 24));
  struct Row {
    Position at;
    Position corner;
  };
  const std::vector<Row> rows = {
      {Position(10, 5), Position(0, 0)},      {Position(100, 50), Position(60, 38)},
      {Position(190, 95), Position(120, 76)}, {Position(40, 12), Position(0, 0)},
      {Position(160, 88), Position(120, 76)}, {Position(-50, -50), Position(0, 0)},
  };
  Object *leader = new Object;
  ASSERT_EQ(0, world().setViewFollowing(leader));
  for (const Row &row : rows) {
    SCOPED_TRACE(std::to_string(row.at.getX()) + ", " + std::to_string(row.at.getY()));
    EXPECT_EQ(0, world().moveObject(leader, row.at));
    EXPECT_EQ(row.corner, world().getView().getCorner());
    // The corner is moved back at the edges; the view is never made smaller.
    EXPECT_EQ(80, world().getView().getHorizontal());
  }
}

TEST_F(WorldManagerTest, FollowingStartsAtOnceAndOnlyForActiveObjects) {
  world().setBoundary(Box(Position(0, 0), 200, 24));
  Object *leader = new Object;
  leader->setPosition(Position(100, 0));
  Object *sleeper = new Object;
  sleeper->setActive(false);

  EXPECT_EQ(-1, world().setViewFollowing(sleeper));
  // A refused call leaves the view where it was.
  EXPECT_EQ(Position(0, 0), world().getView().getCorner());
  EXPECT_EQ(0, world().setViewFollowing(leader));
  // Centred by the call itself, before the object has moved: 100 - 40 = 60.
  EXPECT_EQ(Position(60, 0), world().getView().getCorner());

  // A null ends the following without moving the view. Were it still followed, the move to column
  // 150 would put the corner at column 110.
  EXPECT_EQ(0, world().setViewFollowing(nullptr));
  world().moveObject(leader, Position(150, 0));
  EXPECT_EQ(Position(60, 0), world().getView().getCorner());
}

// No corner fits when the view is larger than the boundary: the far limit would be 40 - 80 = -40.
// The near limit wins, so the corner is (0, 0).
TEST_F(WorldManagerTest, AViewWiderThanTheWorldStaysAtTheOrigin) {
  world().setBoundary(Box(Position(0, 0), 40, 10));
  world().setViewPosition(Position(30, 8));
  EXPECT_EQ(Position(0, 0), world().getView().getCorner());
}

TEST_F(WorldManagerTest, AnObjectThatLeavesTheWorldIsNoLongerFollowed) {
  world().setBoundary(Box(Position(0, 0), 200, 24));
  Object *leader = new Object;
  ASSERT_EQ(0, world().setViewFollowing(leader));

  world().removeObject(leader);
  // The object is alive and can still be moved, but it no longer pulls the view along.
  world().moveObject(leader, Position(150, 0));

  EXPECT_EQ(Position(0, 0), world().getView().getCorner());
  delete leader; // no longer the world's to delete
}

// If the world kept the pointer of the deleted leader, the new object at the same address would be
// taken for it, and its move would shift the view to column 110.
TEST_F(WorldManagerTest, ADeletedObjectIsNoLongerFollowed) {
  world().setBoundary(Box(Position(0, 0), 200, 24));
  auto *leader = new ReusedProbe("leader", journal);
  ASSERT_EQ(0, world().setViewFollowing(leader));
  world().markForDelete(leader);
  world().update();

  auto *successor = new ReusedProbe("successor", journal); // the same address
  // Makes sure the address really is shared; without that the check below would prove nothing.
  ASSERT_EQ(static_cast<Object *>(leader), static_cast<Object *>(successor));
  world().moveObject(successor, Position(150, 0));

  EXPECT_EQ(Position(0, 0), world().getView().getCorner());
}

// The searches use the object's box placed at its position, skip inactive objects and, unlike
// collisions, do find spectral ones.
TEST_F(WorldManagerTest, SpatialQueriesFindActiveObjectsByTheirWorldBoxes) {
  test::Probe *a = probeAt("a", Position(2, 2));
  test::Probe *b = probeAt("b", Position(10, 2));
  // Placed at (10, 2), the box covers columns 9 to 11 and rows 1 to 3. That is why the search box
  // ending in column 9 reaches it and the cell (12, 1) doesn't.
  b->setBox(Box(Position(-1, -1), 3, 3));
  test::Probe *c = probeAt("c", Position(20, 20));
  c->setSolidness(SPECTRAL);
  test::Probe *asleep = probeAt("asleep", Position(2, 2));
  asleep->setActive(false);
  struct Row {
    const char *name;
    ObjectList found;
    std::vector<Object *> expected;
  };
  const std::vector<Row> rows = {
      {"box over a and b", world().objectsInBox(Box(Position(0, 0), 10, 3)), {a, b}},
      {"box over nothing", world().objectsInBox(Box(Position(30, 0), 5, 5)), {}},
      {"at a", world().objectsAtPosition(Position(2, 2)), {a}},
      {"at b's corner", world().objectsAtPosition(Position(9, 1)), {b}},
      {"at b's far edge", world().objectsAtPosition(Position(12, 1)), {}},
      {"circle round c", world().objectsInCircle(Circle(Position(21, 21), 2)), {c}},
      {"line through a and b",
       world().objectsOnLine(Line(Position(0, 2), Position(15, 2))),
       {a, b}},
      {"line past everything", world().objectsOnLine(Line(Position(0, 9), Position(15, 9))), {}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.expected, members(row.found));
  }
  // A search by id finds inactive objects too, unlike the searches by place.
  EXPECT_EQ(asleep, world().objectWithId(asleep->getId()));
  EXPECT_EQ(nullptr, world().objectWithId(c->getId() + 100));
  EXPECT_EQ((std::vector<Object *>{a, b, c}), members(world().getAllObjects()));
  // Inactive objects are listed only on request, after the active ones.
  EXPECT_EQ((std::vector<Object *>{a, b, c, asleep}), members(world().getAllObjects(true)));
}

TEST_F(WorldManagerTest, ObjectsSharingAnIdAreFoundInListOrderActiveFirst) {
  test::Probe *asleep = probeAt("asleep", Position(1, 1));
  test::Probe *first = probeAt("first", Position(2, 2));
  test::Probe *second = probeAt("second", Position(3, 3));
  asleep->setActive(false);
  const int shared_id = asleep->getId();
  // Given the id before the first probe gets it, to show that the place in the list decides and
  // not the order in which the ids were set.
  second->setId(shared_id);
  first->setId(shared_id);

  const auto expectFound = [shared_id](const Object *expected) {
    // The answer must be the same with the index and without it, so both are asked after each
    // change.
    for (const bool indexed : {true, false}) {
      SCOPED_TRACE(indexed ? "indexed" : "walked");
      world().setIndexed(indexed);
      EXPECT_EQ(expected, world().objectWithId(shared_id));
    }
  };
  expectFound(first);
  first->setActive(false);
  expectFound(second);
  second->setActive(false); // the inactive ones now run asleep, first, second
  expectFound(asleep);

  // The helper leaves the index off, and this part is about changing an id while it is on: the
  // object must be found under its new id.
  world().setIndexed(true);
  const int fresh_id = shared_id + 1000;
  second->setId(fresh_id);
  EXPECT_EQ(second, world().objectWithId(fresh_id));
}

// Standing on the same cell isn't enough: the object asked about, the spectral one and the
// inactive one are left out, and soft objects count as well as hard ones.
TEST_F(WorldManagerTest, CollisionsAreWithOtherActiveSolidObjectsOnly) {
  test::Probe *self = probeAt("self", Position(5, 5));
  test::Probe *hard = probeAt("hard", Position(5, 5));
  test::Probe *soft = probeAt("soft", Position(5, 5));
  soft->setSolidness(SOFT);
  probeAt("spectral", Position(5, 5))->setSolidness(SPECTRAL);
  probeAt("asleep", Position(5, 5))->setActive(false);
  probeAt("elsewhere", Position(6, 5));

  EXPECT_EQ((std::vector<Object *>{hard, soft}),
            members(world().getCollisions(self, Position(5, 5))));
}

} // namespace
} // namespace vn
