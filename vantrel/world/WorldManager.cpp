/*
 * Runs the world's share of a game step: an update fires the due timers, moves the active objects
 * by their velocities, sending collision and out events on the way, and deletes the marked
 * objects; a draw then shows what the view covers. Deletion waits in a list with a matching set,
 * so a handler can mark an object while a walk still holds its pointer. Searches by place hand an
 * area to the spatial index and settle it with an exact box test, or walk a whole list with the
 * same test. Event handlers may shut the world down, so the move, collision and draw loops ask
 * isStarted() before they go on.
 */
#include "vantrel/world/WorldManager.h"

#include <algorithm>
#include <cmath>

#include "vantrel/core/Config.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/EventOut.h"
#include "vantrel/world/EventTimer.h"
#include "vantrel/world/Geometry.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/ObjectListIterator.h"

namespace vn {

namespace {

// The start of a window of `extent` cells centred on `centre`, kept within [0, limit].
int viewStart(int centre, int extent, int limit) {
  // With extent 20 and limit 100, centre 50 gives 40; centre 95 gives 85, whose window would end
  // at 105, so the start is pulled back to 80. A window wider than the limit makes the start
  // negative, and the last line turns that into 0.
  int start = centre - extent / 2;
  if (limit < start + extent) {
    start = limit - extent;
  }
  return start < 0 ? 0 : start;
}

// Wider than any box of 32-bit cells: no search by place is narrow enough for it.
const SpatialIndex::Area WHOLE_WORLD{-(std::int64_t{1} << 34), -(std::int64_t{1} << 34),
                                     std::int64_t{1} << 34, std::int64_t{1} << 34};

// Segment crossings are computed with rounded products, so a segment may pass
// for touching a box this many cells from it.
const int SEGMENT_SLACK = 2;

// A corner closer to the centre than the radius lies within this many cells of
// it along each axis; the distance is rounded to single precision.
std::int64_t circleReach(float radius) {
  // Written as a negated test so that a NaN radius also ends here, along with zero and negative
  // ones.
  if (!(radius > 0.0f)) {
    return 0;
  }
  // Radius 3 is widened to just over 3, rounded up to 4 and given one more cell, so the reach is
  // 5. The cap at 2^34 keeps the cast defined for a huge or infinite radius.
  const double reach = std::ceil(static_cast<double>(radius) * (1.0 + std::ldexp(1.0, -20))) + 1;
  return static_cast<std::int64_t>(std::min(reach, std::ldexp(1.0, 34)));
}

// The 64-bit reach makes these sums 64-bit too, so a centre near the limits of int does not
// overflow.
SpatialIndex::Area around(Position centre, std::int64_t reach) {
  return SpatialIndex::Area{centre.getX() - reach, centre.getY() - reach, centre.getX() + reach,
                            centre.getY() + reach};
}

// The cells that a segment test can find boxes in. Far from the origin its
// integer products may overflow, so there every box must be tested.
SpatialIndex::Area reachOfLine(Line line, const SpatialIndex &index) {
  const Position p1 = line.getP1();
  const Position p2 = line.getP2();
  // The coordinates are widened before the slack is applied, since subtracting 2 from the lowest
  // int would overflow. A line from (5, 9) to (1, 3) gives the area from (-1, 1) to (7, 11),
  // whichever end comes first.
  const SpatialIndex::Area area{std::int64_t{std::min(p1.getX(), p2.getX())} - SEGMENT_SLACK,
                                std::int64_t{std::min(p1.getY(), p2.getY())} - SEGMENT_SLACK,
                                std::int64_t{std::max(p1.getX(), p2.getX())} + SEGMENT_SLACK,
                                std::int64_t{std::max(p1.getY(), p2.getY())} + SEGMENT_SLACK};
  return index.reachesFar() || SpatialIndex::isFar(area) ? WHOLE_WORLD : area;
}

// The linear search that the indexed one must agree with.
ObjectList walk(const ObjectList &objects, const SpatialIndex::Filter &keep) {
  ObjectList found;
  for (ObjectListIterator it(&objects); !it.isDone(); it.next()) {
    if (keep(it.currentObject())) {
      found.insert(it.currentObject());
    }
  }
  return found;
}

// Not symmetric: only the mover's no-soft setting counts. A mover without it passes through a SOFT
// object, and one with it is stopped even when the mover itself is SOFT.
bool blocks(const Object *mover, const Object *other) {
  const bool both_hard = mover->getSolidness() == HARD && other->getSolidness() == HARD;
  const bool soft_refused = mover->getNoSoft() && other->getSolidness() == SOFT;
  return both_hard || soft_refused;
}

} // namespace

WorldManager::WorldManager()
    : updates_begun(0), in_update_or_draw(false), indexed(true), view_following(nullptr) {
  setType("WorldManager");
}

// Deletes no objects itself; that is the work of shutDown().
WorldManager::~WorldManager() = default;

WorldManager &WorldManager::getInstance() {
  static WorldManager instance;
  return instance;
}

// Refuses the event types that the input manager handles, the step event, and those this class
// sends on its own. Other names are accepted, unknown ones included.
bool WorldManager::isValid(std::string event_type) const {
  const LogManager &log = LogManager::getInstance();
  if (InputManager::getInstance().isValid(event_type) || event_type == STEP_EVENT) {
    log.writeLog("WorldManager::isValid(): WorldManager does not handle %s", event_type.c_str());
    return false;
  }
  if (event_type == OUT_EVENT || event_type == COLLISION_EVENT || event_type == TIMER_EVENT) {
    log.writeLog("WorldManager::isValid(): Event %s handled automatically.", event_type.c_str());
    return false;
  }
  return true;
}

// Gives a restarted world an empty boundary and view, which the game has to set again. The update
// count and the indexed setting are kept, so step numbers carry on across a restart.
int WorldManager::startUp() {
  deletions.clear();
  marked_for_deletion.clear();
  boundary = Box();
  view = Box();
  view_following = nullptr;
  Manager::startUp();
  LogManager::getInstance().writeLog(LOG_DETAIL, "WorldManager::startUp(): successfully started.");
  return 0;
}

void WorldManager::shutDown() {
  Manager::shutDown();
  // A copy of both lists, because objects take themselves out of the scene graph as they are
  // deleted.
  const ObjectList all_objects = getAllObjects(true);
  for (ObjectListIterator it(&all_objects); !it.isDone(); it.next()) {
    delete it.currentObject();
  }
  // Every marked object is gone now; a later update must not delete it again.
  deletions.clear();
  marked_for_deletion.clear();
  view_following = nullptr;
}

int WorldManager::insertObject(Object *object) {
  if (!isStarted()) {
    const LogManager &log = LogManager::getInstance();
    log.writeLog(LOG_NOTICE, "WorldManager::insertObject(): Not adding Object %d", object->getId());
    log.writeLog(LOG_NOTICE, "                              because WorldManager not started.");
    return -1;
  }
  // A new object may take the address of one deleted earlier in this step's
  // walk, which stays listed so that marking it again does nothing: the new
  // one is not marked.
  marked_for_deletion.erase(object);
  return scene_graph.insertObject(object);
}

int WorldManager::removeObject(Object *object) {
  if (object == view_following) {
    view_following = nullptr;
  }
  // A timer left running would later send its event, or run its callback, for an object that is
  // gone.
  timers.stopAll(object);
  return scene_graph.removeObject(object);
}

int WorldManager::markForDelete(Object *object) {
  // The insertion fails for an object already marked, which counts as success. This keeps an
  // object on the list once, so update() does not delete it twice.
  if (!marked_for_deletion.insert(object).second) {
    return 0;
  }
  if (deletions.insert(object) != 0) {
    // Takes the mark back so that the set and the list agree; otherwise the object would pass for
    // marked without being deleted, and a second try would return 0 without listing it.
    marked_for_deletion.erase(object);
    LogManager::getInstance().writeLog(
        "WorldManager::markForDelete(): unable to add object %p to deletions list",
        static_cast<void *>(object));
    return -1;
  }
  return 0;
}

bool WorldManager::acceptsTimer(const char *caller, const Object *object, const std::string &name,
                                int steps) const {
  const LogManager &log = LogManager::getInstance();
  if (!isStarted() || object == nullptr) {
    log.writeLog("WorldManager::%s(): no world or no object for timer '%s'", caller, name.c_str());
    return false;
  }
  if (steps < 1) {
    log.writeLog("WorldManager::%s(): timer '%s' of %d steps; at least 1 needed", caller,
                 name.c_str(), steps);
    return false;
  }
  return true;
}

int WorldManager::startTimer(Object *object, std::string name, int steps, bool repeat) {
  if (!acceptsTimer("startTimer", object, name, steps)) {
    return -1;
  }
  timers.start(object, name, steps, repeat, currentStep());
  return 0;
}

int WorldManager::after(Object *object, int steps, std::function<void()> callback,
                        std::string name) {
  if (!acceptsTimer("after", object, name, steps)) {
    return -1;
  }
  // Refused here because calling an empty std::function throws, and that would only happen steps
  // later, during an update.
  if (!callback) {
    LogManager::getInstance().writeLog("WorldManager::after(): timer '%s' has no callback",
                                       name.c_str());
    return -1;
  }
  // An empty name becomes no name at all rather than a timer called "", so that unnamed timers of
  // one object do not replace each other.
  std::optional<std::string> timer_name;
  if (!name.empty()) {
    timer_name = std::move(name);
  }
  timers.startCallback(object, std::move(timer_name), steps, std::move(callback), currentStep());
  return 0;
}

int WorldManager::stopTimer(Object *object, std::string name) {
  return timers.stop(object, name) ? 0 : -1;
}

void WorldManager::stopTimers(Object *object) {
  timers.stopAll(object);
}

int WorldManager::pauseTimer(Object *object, std::string name) {
  // The current step goes along because a pause keeps the steps left as of now, and a resume
  // counts them from now.
  return timers.setPaused(object, name, true, currentStep()) ? 0 : -1;
}

int WorldManager::resumeTimer(Object *object, std::string name) {
  return timers.setPaused(object, name, false, currentStep()) ? 0 : -1;
}

void WorldManager::pauseTimers(Object *object) {
  timers.setAllPaused(object, true, currentStep());
}

void WorldManager::resumeTimers(Object *object) {
  timers.setAllPaused(object, false, currentStep());
}

int WorldManager::timerStepsLeft(const Object *object, std::string name) const {
  const std::optional<std::int64_t> left = timers.stepsLeft(object, name, currentStep());
  return left ? static_cast<int>(*left) : -1;
}

bool WorldManager::isTimerPaused(const Object *object, std::string name) const {
  return timers.isPaused(object, name);
}

// The first update raises the count to 1 and runs as step 0, and so does the draw after it. Set-up
// code before that update sees a count of 0 with the flag off, so it is in step 0 too. Between
// that draw and the second update the count is still 1 with the flag off, which gives step 1, the
// one about to run.
std::int64_t WorldManager::currentStep() const {
  return in_update_or_draw ? updates_begun - 1 : updates_begun;
}

int WorldManager::stepsFor(int milliseconds) {
  // A loop without a frame time runs a step per millisecond at most.
  const int frame_time = std::max(1, Config::getInstance().getFrameTime());
  // Adding half a frame before the division rounds to the nearest frame. At 33 ms a frame, 50 ms
  // gives (50 + 16) / 33 = 2 steps, while 5 ms gives 0 and is raised to 1, the least a timer
  // accepts.
  return std::max(1, (milliseconds + frame_time / 2) / frame_time);
}

bool WorldManager::isMarkedForDelete(const Object *object) const {
  return marked_for_deletion.count(object) != 0;
}

void WorldManager::update() {
  if (!isStarted()) {
    return;
  }
  // Counted before the flag is set and the timers fire, because currentStep() subtracts one while
  // the flag is on.
  updates_begun++;
  in_update_or_draw = true;
  timers.fireDue(currentStep());
  // Comes before the deletions, so an object marked by a timer or collision handler in this update
  // still takes part in the remaining moves.
  moveByVelocities();
  // Walks the list itself: objects marked by a destructor here are deleted in this walk too,
  // and a shut-down during the walk empties the list and so ends it.
  for (ObjectListIterator it(&deletions); !it.isDone(); it.next()) {
    delete it.currentObject();
  }
  // Both are emptied only after the walk. Until then the set still knows the objects already
  // deleted, so a destructor that marks one of them again adds nothing to the list.
  deletions.clear();
  marked_for_deletion.clear();
  in_update_or_draw = false;
}

void WorldManager::moveByVelocities() {
  // A copy, since handlers may add objects or change the active list during the walk. Objects made
  // meanwhile first move in the next update. Handlers must mark objects rather than delete them,
  // or the copy would hold a dangling pointer.
  const ObjectList active = scene_graph.activeObjects();
  // A handler that shuts the world down deletes every object on the copy, so the walk stops.
  for (ObjectListIterator it(&active); !it.isDone() && isStarted(); it.next()) {
    Object *object = it.currentObject();
    const int dx = object->getXVelocityStep();
    const int dy = object->getYVelocityStep();
    if (dx != 0 || dy != 0) {
      const Position from = object->getPosition();
      moveObject(object, Position(from.getX() + dx, from.getY() + dy));
    }
  }
}

void WorldManager::draw() {
  in_update_or_draw = true;
  // Lower altitudes come first, so that higher ones are drawn over them.
  for (int altitude = 0; altitude <= MAX_ALTITUDE; altitude++) {
    const ObjectList visible = scene_graph.visibleObjects(altitude);
    for (ObjectListIterator it(&visible); !it.isDone() && isStarted(); it.next()) {
      Object *object = it.currentObject();
      // An object that reports itself in view, as view objects do, skips the box test, because its
      // place on the screen does not depend on which part of the world is shown.
      if (object->isInView() || boxIntersectsBox(getWorldBox(object), view)) {
        object->draw();
      }
    }
  }
  in_update_or_draw = false;
}

int WorldManager::moveObject(Object *object, Position where) {
  // Objects that are not solid skip the collision search, so nothing blocks them and they cause no
  // collision events.
  if (object->isSolid() && !collide(object, where)) {
    return -1;
  }
  // Taken after the collision handlers have run, since one of them may have moved or resized the
  // object.
  const Box orig_box = getWorldBox(object);
  object->setPosition(where);
  const Box new_box = getWorldBox(object);
  // Only the crossing from inside to outside sends the event; an object that keeps moving outside
  // the boundary gets no further ones.
  if (boxIntersectsBox(orig_box, boundary) && !boxIntersectsBox(new_box, boundary)) {
    const EventOut out;
    object->eventHandler(&out);
  }
  // Compared before use: a followed object that left the world is no longer followed.
  if (object == view_following) {
    setViewPosition(object->getPosition());
  }
  return 0;
}

bool WorldManager::collide(Object *object, Position where) {
  // Found once, before a handler runs, so objects that handlers create or move into the way do not
  // join this move's collisions.
  const ObjectList collisions = getCollisions(object, where);
  bool do_move = true;
  for (ObjectListIterator it(&collisions); !it.isDone(); it.next()) {
    Object *other = it.currentObject();
    const EventCollision collision(object, other, where);
    object->eventHandler(&collision);
    // Both sides receive the same event, the mover first.
    other->eventHandler(&collision);
    if (!isStarted()) {
      return false; // a handler shut the world down: neither object exists any more
    }
    // Asked after the handlers, so a handler that changes solidness decides whether this move
    // succeeds. The loop goes on after a blocker, so the remaining objects still get their events.
    if (blocks(object, other)) {
      do_move = false;
    }
  }
  return do_move;
}

ObjectList WorldManager::getCollisions(const Object *object, Position where) const {
  // The mover is tested as if already at the new place, the others where they stand now. The mover
  // is left out of the result, as its old box often overlaps the new one.
  const Box placed = getWorldBox(object, where);
  return objectsWhere(SpatialIndex::List::SOLID, SpatialIndex::Extent::CELLS,
                      SpatialIndex::cellsOf(placed), [object, &placed](const Object *other) {
                        return other != object && other->isSolid() &&
                               boxIntersectsBox(getWorldBox(other), placed);
                      });
}

ObjectList WorldManager::getAllObjects(bool inactive) const {
  if (inactive) {
    // Active objects come first, and objectWithId() relies on this order to prefer them when an id
    // is shared.
    return scene_graph.activeObjects() + scene_graph.inactiveObjects();
  }
  return scene_graph.activeObjects();
}

Object *WorldManager::objectWithId(int id) const {
  if (indexed) {
    const ObjectList holders = scene_graph.objectsWithId(id);
    // With one holder order does not matter. With none, this relies on an iterator over an empty
    // list giving null.
    if (holders.getCount() <= 1) {
      return ObjectListIterator(&holders).currentObject();
    }
  }
  // Objects that share an id are told apart by their order in the lists.
  const ObjectList all_objects = getAllObjects(true);
  for (ObjectListIterator it(&all_objects); !it.isDone(); it.next()) {
    if (it.currentObject()->getId() == id) {
      return it.currentObject();
    }
  }
  return nullptr;
}

ObjectList WorldManager::objectsInBox(Box box) const {
  return activeObjectsWhere(SpatialIndex::Extent::CELLS, SpatialIndex::cellsOf(box),
                            [box](Box world_box) { return boxIntersectsBox(world_box, box); });
}

ObjectList WorldManager::objectsAtPosition(Position where) const {
  // A position is searched as a box of one cell.
  return objectsInBox(Box(where, 1, 1));
}

ObjectList WorldManager::objectsInCircle(Circle circle) const {
  // The index gets a square round the circle, and the exact test then drops what lies in its
  // corners. A circle of radius 3 at (10, 10) is looked up from 5 to 15 on both axes.
  return activeObjectsWhere(
      SpatialIndex::Extent::REACH, around(circle.getCenter(), circleReach(circle.getRadius())),
      [circle](Box world_box) { return circleIntersectsBox(circle, world_box); });
}

ObjectList WorldManager::objectsOnLine(Line line) const {
  return activeObjectsWhere(SpatialIndex::Extent::REACH,
                            reachOfLine(line, scene_graph.spatialIndex()),
                            [line](Box world_box) { return lineIntersectsBox(line, world_box); });
}

ObjectList WorldManager::activeObjectsWhere(SpatialIndex::Extent extent, SpatialIndex::Area area,
                                            const std::function<bool(Box)> &touches) const {
  // Capturing by reference is enough, because the filter is used only while this call runs.
  return objectsWhere(SpatialIndex::List::ACTIVE, extent, area,
                      [&touches](const Object *object) { return touches(getWorldBox(object)); });
}

ObjectList WorldManager::objectsWhere(SpatialIndex::List list, SpatialIndex::Extent extent,
                                      SpatialIndex::Area area,
                                      const SpatialIndex::Filter &keep) const {
  const SpatialIndex &index = scene_graph.spatialIndex();
  // The area only narrows the search, and the walk below ignores it. The filter must therefore
  // decide membership alone, or the two paths would give different results.
  if (indexed && index.isNarrow(area)) {
    return index.find(list, extent, area, keep);
  }
  return walk(list == SpatialIndex::List::SOLID ? scene_graph.solidObjects()
                                                : scene_graph.activeObjects(),
              keep);
}

Box WorldManager::getBoundary() const {
  return boundary;
}

void WorldManager::setBoundary(Box new_boundary) {
  // Neither sends out events nor shifts the view; the new boundary counts from the next move or
  // view change.
  boundary = new_boundary;
}

Box WorldManager::getView() const {
  return view;
}

void WorldManager::setView(Box new_view) {
  view = new_view;
}

void WorldManager::setViewPosition(Position where) {
  const int x = viewStart(where.getX(), view.getHorizontal(), boundary.getHorizontal());
  const int y = viewStart(where.getY(), view.getVertical(), boundary.getVertical());
  view.setCorner(Position(x, y));
}

int WorldManager::setViewFollowing(Object *object) {
  if (object == nullptr) {
    view_following = nullptr;
    return 0;
  }
  // A refusal leaves the object followed so far in place.
  if (!scene_graph.isListedActive(object)) {
    return -1;
  }
  view_following = object;
  // Centres the view at once; after this moveObject() does so on each successful move of the
  // object.
  setViewPosition(object->getPosition());
  return 0;
}

SceneGraph &WorldManager::getSceneGraph() {
  return scene_graph;
}

void WorldManager::setIndexed(bool new_indexed) {
  // Affects only how objectWithId() and objectsWhere() look objects up.
  indexed = new_indexed;
}

bool WorldManager::isIndexed() const {
  return indexed;
}

} // namespace vn
