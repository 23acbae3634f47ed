#ifndef VN_OBJECT_H
#define VN_OBJECT_H

#include <functional>
#include <string>
#include <vector>

#include "vantrel/world/Box.h"
#include "vantrel/world/Position.h"

namespace vn {

class Event;
class Sprite;

/// How an object takes part in collisions.
enum Solidness {
  HARD = 0, ///< collides and blocks other HARD objects
  SOFT,     ///< collides without blocking
  SPECTRAL, ///< never collides
};

/// Attribute groups whose changes are tracked for serialization.
enum ObjectAttribute {
  ID = 0,
  ACTIVE,
  VISIBLE,
  EVENTS,
  BOX,
  POSITION,
  TYPE,
  SPRITE,
  ALTITUDE,
  SOLIDNESS,
  NO_SOFT,
  VELOCITY,
};

/// The number of ObjectAttribute groups.
const int ATTRIBUTE_COUNT = VELOCITY + 1;
/// The most event types one object can register interest in.
const int MAX_OBJ_EVENTS = 100;
/// Altitudes run from 0 (drawn first) to MAX_ALTITUDE (drawn last).
const int MAX_ALTITUDE = 4;

/// Positions and box corners and extents lie within [-MAX_COORDINATE,
/// MAX_COORDINATE] and velocities within [-MAX_VELOCITY, MAX_VELOCITY], so that
/// no sum of a position, a box and a step can overflow an int.
///@{
const int MAX_COORDINATE = 100000000;
const float MAX_VELOCITY = 1000000.0f;
///@}

/// Everything that lives in the world. Objects are made with `new`, enter the
/// world in their constructor and are deleted only by the world manager.
class Object {
public:
  /// A HARD, active, visible object of type "Object" at (0, 0) with a 1 x 1
  /// box, altitude 2, no sprite and no velocity, given the next id and put in
  /// the world.
  Object();
  Object(const Object &) = delete;
  Object &operator=(const Object &) = delete;

  /// Unregisters every interest and takes the object out of the world.
  virtual ~Object();

  /// Returns 1 for events the object handles, 0 otherwise.
  virtual int eventHandler(const Event *event);

  /// Draws the current sprite frame and advances the animation.
  virtual void draw();

  /// Whether the position is a cell of the view (the screen) rather than of
  /// the world: such objects are drawn wherever the view is. False here.
  virtual bool isInView() const;

  /// All attributes, or only the groups changed since the last call, as
  /// key-value text; clears every change flag.
  virtual std::string serialize(bool all = false);

  /// Applies the keys found in `text` through the setters.
  virtual int deserialize(std::string text);

  /// Whether any attribute group, or the given one, changed since the last
  /// serialize(); false for a value outside ObjectAttribute.
  ///@{
  virtual bool isModified() const;
  virtual bool isModified(ObjectAttribute attribute) const;
  ///@}

  /// The id, unique among objects unless set by hand, and the type, a name
  /// the game chooses ("Object" by default).
  ///@{
  int getId() const;
  void setId(int new_id);
  std::string getType() const;
  void setType(std::string new_type);
  ///@}

  /// The position in world cells. A position with a coordinate outside
  /// [-MAX_COORDINATE, MAX_COORDINATE] is refused and logged, keeping the old one.
  ///@{
  Position getPosition() const;
  void setPosition(Position new_position);
  ///@}

  /// The bounding box in cells, relative to the position. A box whose corner or
  /// extents lie outside [-MAX_COORDINATE, MAX_COORDINATE] is refused and logged.
  ///@{
  Box getBox() const;
  void setBox(Box new_box);
  ///@}

  /// When true, the object does not move onto SOFT objects.
  ///@{
  bool getNoSoft() const;
  void setNoSoft(bool new_no_soft = true);
  ///@}

  /// Inactive objects are neither updated nor drawn nor collided with;
  /// invisible ones are not drawn. The setters give 0, or -1 (logged) when the
  /// world refuses the change, which is then not made.
  ///@{
  bool isActive() const;
  int setActive(bool active = true);
  bool isVisible() const;
  int setVisible(bool visible = true);
  ///@}

  /// The drawing layer, 0 to MAX_ALTITUDE. The setter gives 0, or -1 (logged)
  /// for an altitude out of range or one the world refuses.
  ///@{
  int getAltitude() const;
  int setAltitude(int new_altitude);
  ///@}

  /// How the object collides; isSolid() is true for HARD and SOFT. The setter
  /// gives 0, or -1 (logged) for a value outside Solidness or one the world refuses.
  ///@{
  Solidness getSolidness() const;
  bool isSolid() const;
  int setSolidness(Solidness new_solidness);
  ///@}

  /// The sprite drawn, or null for none; not owned. Setting one restarts the
  /// animation at frame 0, takes its label as the sprite name and, with
  /// `set_box`, fits the box to it around the position.
  ///@{
  Sprite *getSprite() const;
  void setSprite(Sprite *new_sprite, bool set_box = true);
  ///@}

  /// The label of the sprite, kept for serialization.
  ///@{
  std::string getSpriteName() const;
  void setSpriteName(std::string new_sprite_name);
  ///@}

  /// Whether the sprite is drawn centred on the position (true) or from its
  /// top-left corner; with a sprite set, the box is moved to match.
  ///
  /// Mind the box this sets: one cell narrower and one lower than the
  /// sprite, (width - 1) x (height - 1) at the corner, whichever value is
  /// given. A 1 x 1 sprite so gets a box with no extent that never collides,
  /// although objectsAtPosition still finds the object at its corner. Call
  /// setBox afterwards when the box must cover every character, e.g.
  /// `setBox(Box(Position(0, 0), width, height))` for a sprite drawn from its corner.
  ///@{
  bool isCentered() const;
  void setCentered(bool centered = true);
  ///@}

  /// The sprite character left undrawn, or 0 when every character is drawn.
  ///@{
  char getTransparency() const;
  void setTransparency(char transparent);
  ///@}

  /// The animation: the frame drawn next, the number of draws each frame is
  /// shown for (0 stops the animation) and the draws counted so far.
  ///@{
  int getSpriteIndex() const;
  void setSpriteIndex(int new_sprite_index);
  int getSpriteSlowdown() const;
  void setSpriteSlowdown(int new_sprite_slowdown);
  int getSpriteSlowdownCount() const;
  void setSpriteSlowdownCount(int new_sprite_slowdown_count);
  ///@}

  /// The velocity in cells per step along x and y. A value that is not
  /// finite or lies outside [-MAX_VELOCITY, MAX_VELOCITY] is refused and logged.
  ///@{
  float getXVelocity() const;
  void setXVelocity(float new_x_velocity);
  float getYVelocity() const;
  void setYVelocity(float new_y_velocity);
  ///@}

  /// Whole cells to move along x (or y) in this step, signed as the velocity;
  /// a fractional velocity moves one cell every few steps.
  ///@{
  int getXVelocityStep();
  int getYVelocityStep();
  ///@}

  /// Registration with the manager that accepts `event_type`: 0, or -1 (logged)
  /// when the manager refuses, when registering beyond MAX_OBJ_EVENTS types or
  /// when unregistering a type that was not registered.
  ///@{
  int registerInterest(std::string event_type);
  int unregisterInterest(std::string event_type);
  ///@}

  /// Calls `callback` once, `steps` steps after this one, unless the object is
  /// deleted first; with a `name`, as a named timer of the object. The same as
  /// WorldManager::after for this object.
  ///
  /// \code
  /// // in a message's constructor: gone after 2 s
  /// after(vn::WorldManager::stepsFor(2000),
  ///       [this] { vn::WorldManager::getInstance().markForDelete(this); });
  /// \endcode
  int after(int steps, std::function<void()> callback, std::string name = "");

protected:
  /// Flags `attribute` for the next serialize().
  void markModified(ObjectAttribute attribute);

  /// Appends the item "<key>:<value>," to `text`.
  static void appendItem(std::string &text, const std::string &key, const std::string &value);

  /// Looks `key` up in the text last parsed by `match`. When it has a value,
  /// converts it, logs "<reader>: <key> is <value>" at level 10 and returns true.
  ///@{
  static bool readItem(const char *reader, const std::string &key, int &value);
  static bool readItem(const char *reader, const std::string &key, bool &value);
  static bool readItem(const char *reader, const std::string &key, float &value);
  static bool readItem(const char *reader, const std::string &key, std::string &value);
  ///@}

  /// The value of the first item of `text` with `key`, colons included, or "".
  /// Event names ("vn::step") and labels ("Score: ") hold colons, which end a
  /// value that `match` reads, so these are read whole.
  static std::string wholeValue(const std::string &text, const std::string &key);

private:
  int changeSolidness(int new_solidness);
  void advanceAnimation();
  void setVelocity(const char *setter, float &velocity, float &countdown, float new_velocity);
  int velocityStep(float velocity, float &countdown);
  void unregisterAll();
  int eventCount() const;
  void replaceInterests(const std::string &text, int count);
  void deserializeSprite();
  void deserializeBox();
  void deserializePosition();
  void deserializeAnimation();
  void deserializeVelocity();
  static void readCountdown(const std::string &key, float &countdown);

  static int next_id;

  int id;
  bool is_active;
  bool is_visible;
  // Grows as events are registered, up to MAX_OBJ_EVENTS: a fixed table of
  // that many names would make every object kilobytes larger.
  std::vector<std::string> event_names;
  Box box;
  Position pos;
  std::string type;
  std::string sprite_name;
  Sprite *sprite;
  bool sprite_center;
  char sprite_transparency;
  int sprite_index;
  int sprite_slowdown;
  int sprite_slowdown_count;
  int altitude;
  Solidness solidness;
  bool no_soft;
  float x_velocity;
  float x_velocity_countdown;
  float y_velocity;
  float y_velocity_countdown;
  bool modified[ATTRIBUTE_COUNT];

  // Where the world's spatial index last filed this object, so that following
  // a move needs no look-up; the index checks it before use.
  friend class SpatialIndex;
  int index_slot = -1;
};

} // namespace vn

#endif
