#include "vantrel/world/WorldManager.h"

#include "vantrel/core/EventStep.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/EventMouse.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/EventOut.h"
#include "vantrel/world/Geometry.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/ViewObject.h"

namespace vn {

namespace {

bool listContains(const ObjectList &list, const Object *object) {
  for (ObjectListIterator it(&list); !it.isDone(); it.next()) {
    if (it.currentObject() == object) {
      return true;
    }
  }
  return false;
}

// The start of a window of `extent` cells centred on `centre`, kept within [0, limit].
int viewStart(int centre, int extent, int limit) {
  int start = centre - extent / 2;
  if (limit < start + extent) {
    start = limit - extent;
  }
  return start < 0 ? 0 : start;
}

bool blocks(const Object *mover, const Object *other) {
  const bool both_hard = mover->getSolidness() == HARD && other->getSolidness() == HARD;
  const bool soft_refused = mover->getNoSoft() && other->getSolidness() == SOFT;
  return both_hard || soft_refused;
}

} // namespace

WorldManager::WorldManager() : view_following(nullptr) {
  setType("WorldManager");
}

WorldManager::~WorldManager() = default;

WorldManager &WorldManager::getInstance() {
  static WorldManager instance;
  return instance;
}

bool WorldManager::isValid(std::string event_type) const {
  const LogManager &log = LogManager::getInstance();
  if (event_type == KEYBOARD_EVENT || event_type == MOUSE_EVENT || event_type == STEP_EVENT) {
    log.writeLog("WorldManager::isValid(): WorldManager does not handle %s", event_type.c_str());
    return false;
  }
  if (event_type == OUT_EVENT || event_type == COLLISION_EVENT) {
    log.writeLog("WorldManager::isValid(): Event %s handled automatically.", event_type.c_str());
    return false;
  }
  return true;
}

int WorldManager::startUp() {
  deletions.clear();
  boundary = Box();
  view = Box();
  view_following = nullptr;
  Manager::startUp();
  LogManager::getInstance().writeLog(LOG_DETAIL, "WorldManager::startUp(): successfully started.");
  return 0;
}

void WorldManager::shutDown() {
  Manager::shutDown();
  const ObjectList all_objects = getAllObjects(true);
  for (ObjectListIterator it(&all_objects); !it.isDone(); it.next()) {
    delete it.currentObject();
  }
  // Every marked object is gone now; a later update must not delete it again.
  deletions.clear();
  view_following = nullptr;
}

int WorldManager::insertObject(Object *object) {
  if (!isStarted()) {
    const LogManager &log = LogManager::getInstance();
    log.writeLog(LOG_NOTICE, "WorldManager::insertObject(): Not adding Object %d", object->getId());
    log.writeLog(LOG_NOTICE, "                              because WorldManager not started.");
    return -1;
  }
  return scene_graph.insertObject(object);
}

int WorldManager::removeObject(Object *object) {
  if (object == view_following) {
    view_following = nullptr;
  }
  return scene_graph.removeObject(object);
}

int WorldManager::markForDelete(Object *object) {
  if (listContains(deletions, object)) {
    return 0;
  }
  if (deletions.insert(object) != 0) {
    LogManager::getInstance().writeLog(
        "WorldManager::markForDelete(): unable to add object %p to deletions list",
        static_cast<void *>(object));
    return -1;
  }
  return 0;
}

void WorldManager::update() {
  if (!isStarted()) {
    return;
  }
  moveByVelocities();
  // Walks the list itself: objects marked by a destructor here are deleted in this walk too,
  // and a shut-down during the walk empties the list and so ends it.
  for (ObjectListIterator it(&deletions); !it.isDone(); it.next()) {
    delete it.currentObject();
  }
  deletions.clear();
}

void WorldManager::moveByVelocities() {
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
  for (int altitude = 0; altitude <= MAX_ALTITUDE; altitude++) {
    const ObjectList visible = scene_graph.visibleObjects(altitude);
    for (ObjectListIterator it(&visible); !it.isDone() && isStarted(); it.next()) {
      Object *object = it.currentObject();
      if (dynamic_cast<ViewObject *>(object) != nullptr ||
          boxIntersectsBox(getWorldBox(object), view)) {
        object->draw();
      }
    }
  }
}

int WorldManager::moveObject(Object *object, Position where) {
  if (object->isSolid() && !collide(object, where)) {
    return -1;
  }
  const Box orig_box = getWorldBox(object);
  object->setPosition(where);
  const Box new_box = getWorldBox(object);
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
  const ObjectList collisions = getCollisions(object, where);
  bool do_move = true;
  for (ObjectListIterator it(&collisions); !it.isDone(); it.next()) {
    Object *other = it.currentObject();
    const EventCollision collision(object, other, where);
    object->eventHandler(&collision);
    other->eventHandler(&collision);
    if (!isStarted()) {
      return false; // a handler shut the world down: neither object exists any more
    }
    if (blocks(object, other)) {
      do_move = false;
    }
  }
  return do_move;
}

ObjectList WorldManager::getCollisions(const Object *object, Position where) const {
  ObjectList collision_list;
  const Box placed = getWorldBox(object, where);
  const ObjectList solid = scene_graph.solidObjects();
  for (ObjectListIterator it(&solid); !it.isDone(); it.next()) {
    Object *other = it.currentObject();
    if (other != object && other->isSolid() && boxIntersectsBox(getWorldBox(other), placed)) {
      collision_list.insert(other);
    }
  }
  return collision_list;
}

ObjectList WorldManager::getAllObjects(bool inactive) const {
  if (inactive) {
    return scene_graph.activeObjects() + scene_graph.inactiveObjects();
  }
  return scene_graph.activeObjects();
}

Object *WorldManager::objectWithId(int id) const {
  const ObjectList all_objects = getAllObjects(true);
  for (ObjectListIterator it(&all_objects); !it.isDone(); it.next()) {
    if (it.currentObject()->getId() == id) {
      return it.currentObject();
    }
  }
  return nullptr;
}

ObjectList WorldManager::objectsInBox(Box box) const {
  return activeObjectsWhere([box](Box world_box) { return boxIntersectsBox(world_box, box); });
}

ObjectList WorldManager::objectsAtPosition(Position where) const {
  return objectsInBox(Box(where, 1, 1));
}

ObjectList WorldManager::objectsInCircle(Circle circle) const {
  return activeObjectsWhere(
      [circle](Box world_box) { return circleIntersectsBox(circle, world_box); });
}

ObjectList WorldManager::objectsOnLine(Line line) const {
  return activeObjectsWhere([line](Box world_box) { return lineIntersectsBox(line, world_box); });
}

ObjectList WorldManager::activeObjectsWhere(const std::function<bool(Box)> &touches) const {
  ObjectList found;
  const ObjectList active = scene_graph.activeObjects();
  for (ObjectListIterator it(&active); !it.isDone(); it.next()) {
    if (touches(getWorldBox(it.currentObject()))) {
      found.insert(it.currentObject());
    }
  }
  return found;
}

Box WorldManager::getBoundary() const {
  return boundary;
}

void WorldManager::setBoundary(Box new_boundary) {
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
  if (!listContains(scene_graph.activeObjects(), object)) {
    return -1;
  }
  view_following = object;
  setViewPosition(object->getPosition());
  return 0;
}

SceneGraph &WorldManager::getSceneGraph() {
  return scene_graph;
}

} // namespace vn
