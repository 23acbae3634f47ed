#ifndef VN_SCENE_GRAPH_H
#define VN_SCENE_GRAPH_H

#include <unordered_map>
#include <vector>

#include "vantrel/world/Object.h"
#include "vantrel/world/ObjectList.h"
#include "vantrel/world/SpatialIndex.h"

namespace vn {

/// The world manager's index of objects by activity, solidness, visibility and
/// altitude. Objects keep their order within each list. The active and solid
/// lists are also indexed by place, and every listed object by id.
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
  void updatePosition(const Object *object, Position new_position);
  void updateBox(const Object *object, Box new_box);
  void updateId(Object *object, int new_id);

  /// The active and inactive objects with `id`, in no particular order.
  ObjectList objectsWithId(int id) const;

  const SpatialIndex &spatialIndex() const;

private:
  int activate(Object *object);
  int deactivate(Object *object);

  /// List changes that keep the spatial and id indexes in step; 0 or -1 as the list's.
  int enterActive(Object *object);
  int leaveActive(Object *object);
  int enterSolid(Object *object);
  int leaveSolid(Object *object);
  int enterInactive(Object *object);
  int leaveInactive(Object *object);

  void rememberId(Object *object, int id);
  void forgetId(const Object *object, int id);

  /// -1 for an altitude outside 0 to MAX_ALTITUDE, else the list's result.
  int insertVisible(Object *object, int altitude);
  int removeVisible(Object *object, int altitude);

  ObjectList objects;
  ObjectList solid_objects;
  ObjectList visible_objects[MAX_ALTITUDE + 1];
  ObjectList inactive_objects;

  SpatialIndex spatial_index;
  SpatialIndex::Rank next_rank = 0;
  std::unordered_map<int, std::vector<Object *>> objects_by_id;
};

} // namespace vn

#endif
