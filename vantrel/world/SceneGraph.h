#ifndef VN_SCENE_GRAPH_H
#define VN_SCENE_GRAPH_H

#include "vantrel/world/Object.h"
#include "vantrel/world/ObjectList.h"

namespace vn {

/// The world manager's index of objects by activity, solidness, visibility and
/// altitude. Objects keep their order within each list.
class SceneGraph {
public:
  int insertObject(Object *object);
  int removeObject(Object *object);

  ObjectList activeObjects() const;
  ObjectList solidObjects() const;
  ObjectList inactiveObjects() const;
  ObjectList visibleObjects(int altitude) const;

  /// Called by the object's setters before the attribute changes.
  int updateActive(Object *object, bool active);
  int updateVisible(Object *object, bool visible);
  int updateAltitude(Object *object, int new_altitude);
  int updateSolidness(Object *object, Solidness new_solidness);

private:
  int activate(Object *object);
  int deactivate(Object *object);

  /// -1 for an altitude outside 0 to MAX_ALTITUDE, else the list's result.
  int insertVisible(Object *object, int altitude);
  int removeVisible(Object *object, int altitude);

  ObjectList objects;
  ObjectList solid_objects;
  ObjectList visible_objects[MAX_ALTITUDE + 1];
  ObjectList inactive_objects;
};

} // namespace vn

#endif
