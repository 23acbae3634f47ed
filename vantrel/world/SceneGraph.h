#ifndef VN_SCENE_GRAPH_H
#define VN_SCENE_GRAPH_H

#include <unordered_map>
#include <vector>

#include "vantrel/world/Object.h"
#include "vantrel/world/ObjectList.h"
#include "vantrel/world/SceneList.h"
#include "vantrel/world/SpatialIndex.h"

namespace vn {

/// The world manager's index of objects by activity, solidness, visibility and
/// altitude. Objects keep their order within each list. The active and solid
/// lists are also indexed by place, and every listed object by id.
class SceneGraph {
public:
  /// Lists `object` by its activity, solidness, visibility and altitude; 0, or
  /// -1 (logged) when it is in the world already, a list refuses it or a
  /// visible object's altitude lies outside 0 to MAX_ALTITUDE.
  int insertObject(Object *object);

  /// Takes `object` off every list it belongs on; -1 (logged) when it was
  /// missing from one, though it still leaves the others.
  int removeObject(Object *object);

  /// Copies of the lists of active objects, of the active solid (HARD or
  /// SOFT) ones, and of the inactive ones.
  ///@{
  ObjectList activeObjects() const;
  ObjectList solidObjects() const;
  ObjectList inactiveObjects() const;
  ///@}

  /// Whether the object is in the list of active objects, without copying it.
  bool isListedActive(const Object *object) const;

  /// The active visible objects at `altitude`; empty, and logged, for an
  /// altitude outside 0 to MAX_ALTITUDE.
  ObjectList visibleObjects(int altitude) const;

  /// Called by the object's setters before the attribute changes, to move it
  /// between lists and keep the indexes in step. Results are 0, or -1
  /// (logged) when a list refuses the change or an altitude lies outside 0 to
  /// MAX_ALTITUDE. An inactive object's visibility, altitude and solidness are
  /// taken up when it is activated. An object outside the world (never
  /// entered, or removed) is on no list: its changes move it onto none, and a
  /// change of its activity is refused (-1, logged) and changes nothing.
  ///@{
  int updateActive(Object *object, bool active);
  int updateVisible(Object *object, bool visible);
  int updateAltitude(Object *object, int new_altitude);
  int updateSolidness(Object *object, Solidness new_solidness);
  void updatePosition(const Object *object, Position new_position);
  void updateBox(const Object *object, Box new_box);
  void updateId(Object *object, int new_id);
  ///@}

  /// The active and inactive objects with `id`, in no particular order.
  ObjectList objectsWithId(int id) const;

  /// The index by place of the active and solid lists.
  const SpatialIndex &spatialIndex() const;

private:
  /// Whether the object is in the list of active or of inactive objects.
  bool isInWorld(const Object *object) const;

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

  SceneList objects;
  SceneList solid_objects;
  SceneList visible_objects[MAX_ALTITUDE + 1];
  SceneList inactive_objects;

  SpatialIndex spatial_index;
  SpatialIndex::Rank next_rank = 0;
  std::unordered_map<int, std::vector<Object *>> objects_by_id;
};

} // namespace vn

#endif
