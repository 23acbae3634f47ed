#ifndef VN_WORLD_MANAGER_H
#define VN_WORLD_MANAGER_H

#include <cstdint>
#include <functional>
#include <unordered_set>

#include "vantrel/core/Manager.h"
#include "vantrel/world/Box.h"
#include "vantrel/world/Circle.h"
#include "vantrel/world/Line.h"
#include "vantrel/world/ObjectList.h"
#include "vantrel/world/SceneGraph.h"
#include "vantrel/world/TimerList.h"

namespace vn {

/// Owns the world: every object, its boundary, the view, and the objects
/// waiting for deletion.
class WorldManager : public Manager {
public:
  /// The one world manager, made on first use.
  static WorldManager &getInstance();

  bool isValid(std::string event_type) const override;
  ~WorldManager() override;
  int startUp() override;
  void shutDown() override;

  /// Adds `object` to the world; 0, or -1 when the world manager is not
  /// started or a list refuses it (both logged). Objects add themselves when
  /// made.
  int insertObject(Object *object);

  /// Takes `object` out of the world, and the view stops following it; -1
  /// (logged) when it was missing from a list it belonged on. Objects remove
  /// themselves when deleted.
  int removeObject(Object *object);

  /// Deletes `object` at the end of the current or next update. Until then
  /// the object is still in the world: it still moves, collides, receives
  /// events and is found by getCollisions and objectsAtPosition. A handler that
  /// must ignore such objects asks isMarkedForDelete, or makes the object
  /// SPECTRAL (or inactive) when marking it.
  int markForDelete(Object *object);

  /// Whether `object` is marked for deletion at the end of this update.
  bool isMarkedForDelete(const Object *object) const;

  /// Starts the timer `name` of `object`: `steps` steps after the step in
  /// which it is started, the object receives an EventTimer with that name,
  /// and with `repeat` again every `steps` steps until stopTimer. Whoever
  /// starts it (a key, step or collision handler, a timer, a constructor, a
  /// draw), it fires in the step whose number is the start's plus `steps`; one
  /// started before the first step counts from step 0. Timers fire at the
  /// start of the world's update, before the moves, in the order they were
  /// started. A timer of the same name is replaced. Timers stop when the
  /// object leaves the world (when it is deleted). Time is game time: use
  /// stepsFor to count milliseconds in steps of the frame time
  /// (Config::setFrameTime). -1 (logged) for fewer than one step, a null
  /// object or a world not started.
  ///
  /// \code
  /// // in a laser's constructor: move every 20 ms, and end after 1.2 s
  /// auto &world = vn::WorldManager::getInstance();
  /// world.startTimer(this, "move", vn::WorldManager::stepsFor(20), true);
  /// world.startTimer(this, "end", vn::WorldManager::stepsFor(1200));
  /// \endcode
  int startTimer(Object *object, std::string name, int steps, bool repeat = false);

  /// Starts a timer of `object` that calls `callback` once, `steps` steps
  /// after this one, counted as startTimer counts. Deleting the object
  /// before then stops it: the callback is never called for a deleted
  /// object, so it may use the object freely. With a `name` it is a named
  /// timer like startTimer's, which it replaces and which stopTimer,
  /// pauseTimer, resumeTimer and timerStepsLeft reach; without one several
  /// may run at once, reached only through the calls for all of the object's
  /// timers. Object::after is the same for the object itself. -1 (logged) as
  /// startTimer, and for an empty callback.
  int after(Object *object, int steps, std::function<void()> callback, std::string name = "");

  /// Stops the timer `name` of `object`; -1 when it was not running.
  int stopTimer(Object *object, std::string name);

  /// Stops every timer of `object`, named or not.
  void stopTimers(Object *object);

  /// Pauses the timer `name` of `object`, or resumes it: a paused timer keeps
  /// the steps it has left and goes on counting them from the step it is
  /// resumed in. -1 when there is no such timer; pausing a paused timer or
  /// resuming a running one changes nothing.
  ///@{
  int pauseTimer(Object *object, std::string name);
  int resumeTimer(Object *object, std::string name);
  ///@}

  /// Pauses, or resumes, every timer of `object`, named or not: a game that
  /// pauses while its window has no focus pauses its objects' timers.
  ///@{
  void pauseTimers(Object *object);
  void resumeTimers(Object *object);
  ///@}

  /// How many steps after this one the timer `name` of `object` fires (for a
  /// paused timer, counted from the step it is resumed in); -1 when there is
  /// no such timer.
  int timerStepsLeft(const Object *object, std::string name) const;

  /// Whether the timer `name` of `object` is paused; false when there is none.
  bool isTimerPaused(const Object *object, std::string name) const;

  /// The whole number of frames nearest to `milliseconds` at the configured
  /// frame time, and at least 1.
  static int stepsFor(int milliseconds);

  /// Fires the timers due in this step, moves every active object by its
  /// velocity, then deletes the marked ones. Each call is one step's update.
  void update();

  /// Draws the visible objects in the view, altitude 0 first.
  void draw();

  /// 0 when moved; -1 when a HARD object (or a SOFT one, for no_soft movers) blocks.
  int moveObject(Object *object, Position where);

  /// The solid objects other than `object` whose boxes would overlap its box
  /// moved to `where`, in list order.
  ObjectList getCollisions(const Object *object, Position where) const;

  /// The active objects, followed by the inactive ones when `inactive` is true.
  ObjectList getAllObjects(bool inactive = false) const;

  /// The object with `id`, or null; of several sharing it, the first active
  /// one, else the first inactive one.
  Object *objectWithId(int id) const;

  /// The active objects whose boxes meet `box`, the cell `where`, `circle` or
  /// `line` (see Geometry.h), in list order.
  ///@{
  ObjectList objectsInBox(Box box) const;
  ObjectList objectsAtPosition(Position where) const;
  ObjectList objectsInCircle(Circle circle) const;
  ObjectList objectsOnLine(Line line) const;
  ///@}

  /// The world's extent in cells: an object whose box leaves it receives an
  /// out event, and setViewPosition keeps the view within it.
  ///@{
  Box getBoundary() const;
  void setBoundary(Box new_boundary);
  ///@}

  /// The part of the world shown, in cells: objects outside it are not drawn,
  /// except view objects, which always are.
  ///@{
  Box getView() const;
  void setView(Box new_view);
  ///@}

  /// Centres the view on `where`, kept within the boundary.
  void setViewPosition(Position where);

  /// Null stops following; -1 for an object that is not active.
  int setViewFollowing(Object *object);

  /// The lists of objects, which the objects' setters keep in step.
  SceneGraph &getSceneGraph();

  /// Collisions, the searches by place and objectWithId look objects up in the
  /// scene graph's indexes when true (the default); false walks every object,
  /// the reference that the indexes agree with.
  ///@{
  void setIndexed(bool indexed);
  bool isIndexed() const;
  ///@}

private:
  WorldManager();

  void moveByVelocities();

  /// The number of the step in progress, as timers count it: the update and
  /// the drawing after it belong to that update's step; what runs outside
  /// them (input, step event, the set-up before the first step) belongs to
  /// the step whose update is next.
  std::int64_t currentStep() const;

  /// Refuses (with a line in the log naming `caller` and the timer) a timer
  /// of fewer than one step, without an object or in a world not started.
  bool acceptsTimer(const char *caller, const Object *object, const std::string &name,
                    int steps) const;

  /// Delivers the collision events of a move to `where`; false when the move is blocked.
  bool collide(Object *object, Position where);

  /// The members of `list` whose `extent` meets `area` and that `keep`
  /// accepts, in list order.
  ObjectList objectsWhere(SpatialIndex::List list, SpatialIndex::Extent extent,
                          SpatialIndex::Area area, const SpatialIndex::Filter &keep) const;
  ObjectList activeObjectsWhere(SpatialIndex::Extent extent, SpatialIndex::Area area,
                                const std::function<bool(Box)> &touches) const;

  SceneGraph scene_graph;
  TimerList timers;
  /// The updates begun since the world manager was made.
  std::int64_t updates_begun;
  /// True while update or draw runs.
  bool in_update_or_draw;
  ObjectList deletions;
  std::unordered_set<const Object *> marked_for_deletion;
  bool indexed;
  Object *view_following;
  Box boundary;
  Box view;
};

} // namespace vn

#endif
