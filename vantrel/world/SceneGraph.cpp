/*
 * Files each object of the world in the lists that match its state: an active one in objects, in
 * solid_objects when solid and in visible_objects under its altitude when visible, an inactive one
 * in inactive_objects. The enter and leave helpers keep the spatial index and the id table in step
 * with those lists. The update methods work from the new value and the old one the object still
 * reports, so they must run before the object stores the change. Removal likewise looks where the
 * object's current state says it is.
 */
#include "vantrel/world/SceneGraph.h"

#include <algorithm>

#include "vantrel/core/LogManager.h"
#include "vantrel/world/Geometry.h"

namespace vn {

namespace {

bool altitudeInRange(int altitude) {
  return valueInRange(altitude, 0, MAX_ALTITUDE);
}

// False for SPECTRAL, though that is a Solidness too: this tells whether a value belongs in
// solid_objects, not whether it is in the enum.
bool isSolidness(Solidness solidness) {
  return solidness == HARD || solidness == SOFT;
}

} // namespace

int SceneGraph::insertObject(Object *object) {
  const LogManager &log = LogManager::getInstance();
  // Listed twice, an object would be deleted twice at shut-down.
  if (isInWorld(object)) {
    log.writeLog("SceneGraph::insertObject(): object %p is already in the world",
                 static_cast<void *>(object));
    return -1;
  }
  // An inactive object goes into one list and the id table; its solidness, visibility and altitude
  // are read when activate() files it.
  if (!object->isActive()) {
    return enterInactive(object);
  }
  if (enterActive(object) != 0) {
    log.writeLog("SceneGraph::insertObject(): unable to insert object");
    return -1;
  }
  if (object->isSolid() && enterSolid(object) != 0) {
    log.writeLog("SceneGraph::insertObject(): unable to insert solid object");
    return -1;
  }
  // Invisible objects stop here, before the altitude check, since only visible_objects is split by
  // altitude.
  if (!object->isVisible()) {
    return 0;
  }
  const int altitude = object->getAltitude();
  if (!altitudeInRange(altitude)) {
    log.writeLog("SceneGraph::insertObject(): Altitude %d not in [%d,%d]!", altitude, 0,
                 MAX_ALTITUDE);
    return -1;
  }
  if (visible_objects[altitude].insert(object) != 0) {
    log.writeLog("SceneGraph::insertObject(): unable to insert visible object");
    return -1;
  }
  return 0;
}

// The object's present activity, visibility, altitude and solidness choose the lists to search, so
// they must match what it was filed under. A miss does not stop the later removals: each chosen
// list is tried, and one failure is enough for -1.
int SceneGraph::removeObject(Object *object) {
  bool all_found = true;
  if (object->isActive()) {
    all_found = leaveActive(object) == 0;
    if (object->isVisible() && removeVisible(object, object->getAltitude()) != 0) {
      all_found = false;
    }
    if (object->isSolid() && leaveSolid(object) != 0) {
      all_found = false;
    }
  } else {
    all_found = leaveInactive(object) == 0;
  }
  if (!all_found) {
    LogManager::getInstance().writeLog(
        "SceneGraph::removeObject(): error removing object!  Pointer is %p.\n",
        static_cast<void *>(object));
    return -1;
  }
  return 0;
}

ObjectList SceneGraph::activeObjects() const {
  return objects.objects();
}

ObjectList SceneGraph::solidObjects() const {
  return solid_objects.objects();
}

ObjectList SceneGraph::inactiveObjects() const {
  return inactive_objects.objects();
}

bool SceneGraph::isListedActive(const Object *object) const {
  return objects.contains(object);
}

bool SceneGraph::isInWorld(const Object *object) const {
  return objects.contains(object) || inactive_objects.contains(object);
}

ObjectList SceneGraph::visibleObjects(int altitude) const {
  if (!altitudeInRange(altitude)) {
    LogManager::getInstance().writeLog("SceneGraph::visibleObjects(): Altitude %d not in [%d,%d]!",
                                       altitude, 0, MAX_ALTITUDE);
    return ObjectList();
  }
  return visible_objects[altitude].objects();
}

int SceneGraph::updateActive(Object *object, bool active) {
  if (active == object->isActive()) {
    return 0;
  }
  // Moving an object that is not where its activity says would list it where
  // its removal will never look, and the list would outlive the object.
  const bool listed = active ? inactive_objects.contains(object) : isListedActive(object);
  if (!listed) {
    LogManager::getInstance().writeLog(
        "SceneGraph::updateActive(): object (%s) is not in the world!  No update.",
        object->getType().c_str());
    return -1;
  }
  return active ? activate(object) : deactivate(object);
}

// Takes the object out of the active, visible and solid lists, then files it as inactive. A failed
// step is logged and makes the result -1, but the remaining steps still run, so one miss does not
// leave the object in the other lists.
int SceneGraph::deactivate(Object *object) {
  const LogManager &log = LogManager::getInstance();
  const std::string type = object->getType();
  int result = 0;
  if (leaveActive(object) != 0) {
    log.writeLog("SceneGraph::updateActive(): remove object (%s) failed for objects!",
                 type.c_str());
    result = -1;
  }
  if (object->isVisible() && removeVisible(object, object->getAltitude()) != 0) {
    log.writeLog(
        "SceneGraph::updateActive(): remove visible object (%s) failed for visible_objects!",
        type.c_str());
    result = -1;
  }
  if (object->isSolid() && leaveSolid(object) != 0) {
    log.writeLog("SceneGraph::updateActive(): remove object (%s) failed for solid_objects!",
                 type.c_str());
    result = -1;
  }
  if (enterInactive(object) != 0) {
    log.writeLog("SceneGraph::updateActive(): insert object (%s) failed for inactive_objects!",
                 type.c_str());
    result = -1;
  }
  return result;
}

// Enters the active lists before leaving the inactive one, so the object's id is briefly filed
// twice. With A and B sharing an id, activating A takes the holders from [A, B] to [A, B, A];
// forgetId() then drops the first match, leaving [B, A].
int SceneGraph::activate(Object *object) {
  const LogManager &log = LogManager::getInstance();
  const std::string type = object->getType();
  int result = 0;
  if (enterActive(object) != 0) {
    log.writeLog("SceneGraph::updateActive(): insert object (%s) failed for objects!",
                 type.c_str());
    result = -1;
  }
  if (object->isVisible() && insertVisible(object, object->getAltitude()) != 0) {
    log.writeLog("SceneGraph::updateActive(): insert object (%s) failed for visible_objects!",
                 type.c_str());
    result = -1;
  }
  if (object->isSolid() && enterSolid(object) != 0) {
    log.writeLog("SceneGraph::updateActive(): insert object (%s) failed for solid_objects!",
                 type.c_str());
    result = -1;
  }
  if (leaveInactive(object) != 0) {
    log.writeLog("SceneGraph::updateActive(): remove object (%s) failed for inactive_objects!",
                 type.c_str());
    result = -1;
  }
  return result;
}

int SceneGraph::updateVisible(Object *object, bool visible) {
  // Only active objects are listed by visibility; an inactive object's flag takes effect when
  // activate() reads it.
  if (!isListedActive(object) || visible == object->isVisible()) {
    return 0;
  }
  const LogManager &log = LogManager::getInstance();
  if (!visible) {
    if (removeVisible(object, object->getAltitude()) != 0) {
      log.writeLog("SceneGraph::updateVisible(): unable to remove visible object (%s)",
                   object->getType().c_str());
      return -1;
    }
    return 0;
  }
  if (insertVisible(object, object->getAltitude()) != 0) {
    log.writeLog("SceneGraph::updateVisible(): unable to add visible object (%s)",
                 object->getType().c_str());
    return -1;
  }
  return 0;
}

int SceneGraph::updateAltitude(Object *object, int new_altitude) {
  if (!isListedActive(object)) {
    return 0;
  }
  const LogManager &log = LogManager::getInstance();
  if (!altitudeInRange(new_altitude)) {
    log.writeLog("SceneGraph::updateAltitude(): New altitude %d not in [%d,%d]!  No update.",
                 new_altitude, 0, MAX_ALTITUDE);
    return -1;
  }
  const int old_altitude = object->getAltitude();
  if (!altitudeInRange(old_altitude)) {
    log.writeLog("SceneGraph::updateAltitude(): Old altitude %d not in [%d,%d]!  This is "
                 "unxepected.  No update.",
                 old_altitude, 0, MAX_ALTITUDE);
    return -1;
  }
  // An invisible object is in no altitude list, so there is nothing to move. This comes after the
  // range checks so that a bad altitude is refused for it too.
  if (!object->isVisible()) {
    return 0;
  }
  if (removeVisible(object, old_altitude) != 0) {
    log.writeLog("SceneGraph::updateAltitude(): remove from old altitude (%d) failed!",
                 old_altitude);
    return -1;
  }
  if (insertVisible(object, new_altitude) != 0) {
    log.writeLog("SceneGraph::updateAltitude()): insert visible object at altitude %d failed!",
                 new_altitude);
    return -1;
  }
  return 0;
}

int SceneGraph::updateSolidness(Object *object, Solidness new_solidness) {
  if (!isListedActive(object)) {
    return 0;
  }
  const LogManager &log = LogManager::getInstance();
  // A change from HARD to SOFT leaves and re-enters, although both are solid, and so gets a new
  // rank in the index. A change to SPECTRAL only leaves, and one from SPECTRAL only enters.
  if (object->isSolid() && leaveSolid(object) != 0) {
    log.writeLog("SceneGraph::updateSolidness(): unable to remove solid object (%s)",
                 object->getType().c_str());
  }
  if (isSolidness(new_solidness) && enterSolid(object) != 0) {
    log.writeLog("SceneGraph::updateSolidness(): unable to insert solid object");
    return -1;
  }
  return 0;
}

// The new position is handed over beside the current box, because the object may still report the
// old position.
void SceneGraph::updatePosition(const Object *object, Position new_position) {
  spatial_index.place(object, object->getBox(), new_position);
}

void SceneGraph::updateBox(const Object *object, Box new_box) {
  spatial_index.place(object, new_box, object->getPosition());
}

void SceneGraph::updateId(Object *object, int new_id) {
  const int old_id = object->getId();
  const auto listed = objects_by_id.find(old_id);
  if (listed == objects_by_id.end() || old_id == new_id) {
    return;
  }
  // Only an object in the world is filed by id, and only once.
  const std::vector<Object *> &holders = listed->second;
  if (std::find(holders.begin(), holders.end(), object) != holders.end()) {
    // When this object is the last holder, forgetId() erases the entry that listed and holders
    // refer to, so neither may be used from here on.
    forgetId(object, old_id);
    rememberId(object, new_id);
  }
}

// Objects can share an id, since ids may be set by hand. They come back in the order they were
// filed under it, active or not, and an unknown id gives an empty list.
ObjectList SceneGraph::objectsWithId(int id) const {
  ObjectList found;
  const auto listed = objects_by_id.find(id);
  if (listed != objects_by_id.end()) {
    for (Object *object : listed->second) {
      found.insert(object);
    }
  }
  return found;
}

const SpatialIndex &SceneGraph::spatialIndex() const {
  return spatial_index;
}

int SceneGraph::enterActive(Object *object) {
  if (objects.insert(object) != 0) {
    return -1;
  }
  // Both index lists draw ranks from one counter: an active solid object inserted when next_rank
  // is 7 gets 7 in ACTIVE and 8 in SOLID. Within each list a later entry therefore ranks higher.
  spatial_index.enter(SpatialIndex::List::ACTIVE, object, next_rank++);
  rememberId(object, object->getId());
  return 0;
}

int SceneGraph::leaveActive(Object *object) {
  if (objects.remove(object) != 0) {
    return -1;
  }
  spatial_index.leave(SpatialIndex::List::ACTIVE, object);
  // Looks under the id the object reports now, which is why updateId() has to refile it whenever
  // the id changes.
  forgetId(object, object->getId());
  return 0;
}

int SceneGraph::enterSolid(Object *object) {
  if (solid_objects.insert(object) != 0) {
    return -1;
  }
  spatial_index.enter(SpatialIndex::List::SOLID, object, next_rank++);
  return 0;
}

int SceneGraph::leaveSolid(Object *object) {
  if (solid_objects.remove(object) != 0) {
    return -1;
  }
  spatial_index.leave(SpatialIndex::List::SOLID, object);
  return 0;
}

int SceneGraph::enterInactive(Object *object) {
  if (inactive_objects.insert(object) != 0) {
    return -1;
  }
  rememberId(object, object->getId());
  return 0;
}

int SceneGraph::leaveInactive(Object *object) {
  if (inactive_objects.remove(object) != 0) {
    return -1;
  }
  forgetId(object, object->getId());
  return 0;
}

void SceneGraph::rememberId(Object *object, int id) {
  objects_by_id[id].push_back(object);
}

void SceneGraph::forgetId(const Object *object, int id) {
  const auto listed = objects_by_id.find(id);
  if (listed == objects_by_id.end()) {
    return;
  }
  std::vector<Object *> &holders = listed->second;
  const auto found = std::find(holders.begin(), holders.end(), object);
  if (found != holders.end()) {
    holders.erase(found);
  }
  // Emptied entries are dropped, so finding an id in the table means that at least one object
  // holds it.
  if (holders.empty()) {
    objects_by_id.erase(listed);
  }
}

int SceneGraph::insertVisible(Object *object, int altitude) {
  // The range test comes first because altitude indexes visible_objects directly.
  return altitudeInRange(altitude) ? visible_objects[altitude].insert(object) : -1;
}

int SceneGraph::removeVisible(Object *object, int altitude) {
  return altitudeInRange(altitude) ? visible_objects[altitude].remove(object) : -1;
}

} // namespace vn
