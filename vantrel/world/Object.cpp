/*
 * Keeps an object's state in step with the scene graph, the managers that deliver its events and
 * its key-value text form. A setter for an attribute the scene graph follows tells the graph
 * first, while the field still holds the old value, then stores the new one and flags its group as
 * modified. serialize() writes the flagged groups and clears the flags; deserialize() has match
 * parse the text once, then looks keys up in that shared parse and applies them, mostly through
 * the same setters. draw() shows a frame and then advances the animation, while velocityStep()
 * turns fractional speeds into whole cells by a countdown kept between steps.
 */
#include "vantrel/world/Object.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/KeyValue.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/world/Geometry.h"
#include "vantrel/world/WorldManager.h"

namespace vn {

namespace {

const char *const DESERIALIZE = "Object::deserialize()";

// The countdown is the fraction of a cell still to go before the next move.
const int MIN_COUNTDOWN = 0;
const int MAX_COUNTDOWN = 1;

// Event types go to the one manager that accepts them.
Manager &managerFor(const std::string &event_type) {
  // The input manager is asked first, so a type it accepts goes there whatever the later tests
  // would say; a type that is neither its own nor the step event falls to the world manager.
  // Registering and unregistering both choose through here, so the answer for a type has to stay
  // the same in between.
  if (InputManager::getInstance().isValid(event_type)) {
    return InputManager::getInstance();
  }
  if (event_type == STEP_EVENT) {
    return GameManager::getInstance();
  }
  return WorldManager::getInstance();
}

SceneGraph &sceneGraph() {
  return WorldManager::getInstance().getSceneGraph();
}

// Index 0 gives "event_name[0]". serialize() writes these keys and replaceInterests() reads them,
// so sharing the format keeps the two in agreement.
std::string eventNameKey(int index) {
  return "event_name[" + toString(index) + "]";
}

// With position, box corner and extent each at most 100000000, and a step of at most 1000001,
// their sum stays near 301 million, far below the 2147483647 a 32-bit int can hold.
bool coordinateInRange(int value) {
  return valueInRange(value, -MAX_COORDINATE, MAX_COORDINATE);
}

// NaN and the infinities are refused too: once subtracted from a countdown they would stay in it,
// and velocityStep() could not convert the result to an int.
bool velocityInRange(float value) {
  return std::isfinite(value) && std::fabs(value) <= MAX_VELOCITY;
}

// A key of the text most recently parsed by match; "" when absent or empty.
std::string lookUp(const std::string &key) {
  return match("", key);
}

} // namespace

// Counts up with each construction and is not lowered when an object is deleted, so the counter
// does not hand a number out again. setId() leaves it untouched.
int Object::next_id = 0;

Object::Object()
    : id(next_id++), is_active(true), is_visible(true), box(Position(0, 0), 1, 1),
      type("Object"), sprite(nullptr), sprite_center(true), sprite_transparency(0), sprite_index(0),
      sprite_slowdown(1), sprite_slowdown_count(0), altitude(2), solidness(HARD), no_soft(false),
      x_velocity(0), x_velocity_countdown(0), y_velocity(0), y_velocity_countdown(0) {
  setPosition(Position(0, 0));
  setXVelocity(0);
  setYVelocity(0);
  // With every flag raised, the first serialize() writes all groups even when it is asked for
  // changes only.
  for (bool &flag : modified) {
    flag = true;
  }
  // Comes last so that the world receives an object whose base fields are all set. A derived
  // class's constructor has not run its body yet at this point, so only the Object part can be
  // relied on during the call.
  WorldManager::getInstance().insertObject(this);
}

// Both calls hand `this` to managers, so they must happen while the object still exists. The
// derived part is already destroyed here, and a virtual call made on the object meanwhile would
// reach Object's own version.
Object::~Object() {
  unregisterAll();
  WorldManager::getInstance().removeObject(this);
}

// Each pass shortens the list by exactly one name: unregisterInterest() erases it on success, and
// the pop below does so on failure. If a name is listed twice, the search finds the earlier copy
// first, but the list still shrinks and the loop ends.
void Object::unregisterAll() {
  while (!event_names.empty()) {
    if (unregisterInterest(event_names.back()) != 0) {
      // The manager had no such entry: drop the name so the walk ends.
      event_names.pop_back();
    }
  }
}

int Object::eventCount() const {
  return static_cast<int>(event_names.size());
}

int Object::eventHandler(const Event *) {
  return 0;
}

void Object::draw() {
  if (sprite == nullptr) {
    return;
  }
  // The frame is fetched before the animation advances, so the index set by setSpriteIndex() is
  // the one shown by the next draw. An RGB colour, when the sprite has one, takes precedence over
  // its plain colour.
  const GraphicsManager &graphics = GraphicsManager::getInstance();
  const Frame frame = sprite->getFrame(sprite_index);
  if (const std::optional<Rgb> rgb = sprite->getRgbColor()) {
    graphics.drawSpriteFrame(pos, frame, sprite_center, *rgb, sprite_transparency);
  } else {
    graphics.drawSpriteFrame(pos, frame, sprite_center, sprite->getColor(), sprite_transparency);
  }
  advanceAnimation();
}

bool Object::isInView() const {
  return false;
}

// Called from draw() after its null check, because the frame count is read from the sprite. With a
// slowdown of 3 the count goes 0, 1, 2 and the third draw resets it to 0 and moves to the next
// frame, so each frame is shown for three draws. After the last frame the index returns to 0. Each
// call that gets past the test for 0 flags SPRITE, so a running animation puts that group into the
// next serialize().
void Object::advanceAnimation() {
  if (sprite_slowdown == 0) {
    return;
  }
  // Counted in 64 bits: read text may hold any int here, and one more must not overflow.
  const long long next_count = static_cast<long long>(sprite_slowdown_count) + 1;
  if (next_count < sprite_slowdown) {
    setSpriteSlowdownCount(static_cast<int>(next_count));
    return;
  }
  setSpriteSlowdownCount(0);
  const long long next_index = static_cast<long long>(sprite_index) + 1;
  setSpriteIndex(next_index < sprite->getFrameCount() ? static_cast<int>(next_index) : 0);
}

bool Object::isModified() const {
  const LogManager &log = LogManager::getInstance();
  for (int attribute = 0; attribute < ATTRIBUTE_COUNT; attribute++) {
    log.writeLog(LOG_TRACE, "Object::isModified(): %d is %s", attribute,
                 modified[attribute] ? "true" : "false");
    // Stops at the first raised flag, so the trace log lists the groups only up to that one.
    if (modified[attribute]) {
      return true;
    }
  }
  return false;
}

bool Object::isModified(ObjectAttribute attribute) const {
  // The range test must stay on the left: it keeps a number cast to ObjectAttribute from indexing
  // outside the array.
  return valueInRange(attribute, 0, ATTRIBUTE_COUNT - 1) && modified[attribute];
}

// Indexes without a range test, unlike isModified(), so callers must pass one of the real groups
// and not ATTRIBUTE_COUNT.
void Object::markModified(ObjectAttribute attribute) {
  modified[attribute] = true;
}

int Object::getId() const {
  return id;
}

void Object::setId(int new_id) {
  // Runs before the assignment, so during the call getId() still gives the old id and the new one
  // is available only as the argument.
  sceneGraph().updateId(this, new_id);
  id = new_id;
  markModified(ID);
}

std::string Object::getType() const {
  return type;
}

void Object::setType(std::string new_type) {
  type = std::move(new_type);
  markModified(TYPE);
}

Position Object::getPosition() const {
  return pos;
}

void Object::setPosition(Position new_position) {
  // Both coordinates are judged before anything changes, so a refused position leaves the graph,
  // the field and the flag as they were. There is no return value; a caller can learn of a refusal
  // only from the log or by reading the position back.
  if (!coordinateInRange(new_position.getX()) || !coordinateInRange(new_position.getY())) {
    LogManager::getInstance().writeLog(
        "Object::setPosition(): Position (%d,%d) not in range [%d,%d].  Ignored.",
        new_position.getX(), new_position.getY(), -MAX_COORDINATE, MAX_COORDINATE);
    return;
  }
  sceneGraph().updatePosition(this, new_position);
  pos = new_position;
  markModified(POSITION);
}

Box Object::getBox() const {
  return box;
}

// Corner and extents are limited separately; the far edge may therefore lie beyond MAX_COORDINATE,
// up to twice that value, which still fits an int.
void Object::setBox(Box new_box) {
  const Position corner = new_box.getCorner();
  if (!coordinateInRange(corner.getX()) || !coordinateInRange(corner.getY()) ||
      !coordinateInRange(new_box.getHorizontal()) || !coordinateInRange(new_box.getVertical())) {
    LogManager::getInstance().writeLog(
        "Object::setBox(): Box at (%d,%d) of %d x %d not in range [%d,%d].  Ignored.",
        corner.getX(), corner.getY(), new_box.getHorizontal(), new_box.getVertical(),
        -MAX_COORDINATE, MAX_COORDINATE);
    return;
  }
  sceneGraph().updateBox(this, new_box);
  box = new_box;
  markModified(BOX);
}

bool Object::getNoSoft() const {
  return no_soft;
}

void Object::setNoSoft(bool new_no_soft) {
  no_soft = new_no_soft;
  markModified(NO_SOFT);
}

bool Object::isActive() const {
  return is_active;
}

int Object::setActive(bool active) {
  // The graph may refuse. Returning before the assignment keeps the field equal to what the graph
  // holds, and leaves the group unflagged.
  if (sceneGraph().updateActive(this, active) != 0) {
    return -1;
  }
  is_active = active;
  markModified(ACTIVE);
  return 0;
}

bool Object::isVisible() const {
  return is_visible;
}

int Object::setVisible(bool visible) {
  if (sceneGraph().updateVisible(this, visible) != 0) {
    return -1;
  }
  is_visible = visible;
  markModified(VISIBLE);
  return 0;
}

int Object::getAltitude() const {
  return altitude;
}

int Object::setAltitude(int new_altitude) {
  // Tested here so that an altitude outside the layers does not reach the scene graph.
  if (!valueInRange(new_altitude, 0, MAX_ALTITUDE)) {
    LogManager::getInstance().writeLog(
        "Object::setAltitude(): Altitude %d not in range [%d,%d].  Ignored.", new_altitude, 0,
        MAX_ALTITUDE);
    return -1;
  }
  if (sceneGraph().updateAltitude(this, new_altitude) != 0) {
    return -1;
  }
  altitude = new_altitude;
  markModified(ALTITUDE);
  return 0;
}

Solidness Object::getSolidness() const {
  return solidness;
}

bool Object::isSolid() const {
  return solidness == HARD || solidness == SOFT;
}

int Object::setSolidness(Solidness new_solidness) {
  return changeSolidness(static_cast<int>(new_solidness));
}

// Takes a plain number so that a value read from text is judged before it becomes a Solidness.
int Object::changeSolidness(int new_solidness) {
  // The test takes HARD and SPECTRAL as the lowest and highest values of the enum, so a new
  // Solidness has to be placed between them or this bound changed.
  if (!valueInRange(new_solidness, HARD, SPECTRAL)) {
    LogManager::getInstance().writeLog(
        "Object::setSolidness(): Solidness %d not one of HARD, SOFT or SPECTRAL.", new_solidness);
    return -1;
  }
  const auto checked = static_cast<Solidness>(new_solidness);
  if (sceneGraph().updateSolidness(this, checked) != 0) {
    return -1;
  }
  solidness = checked;
  markModified(SOLIDNESS);
  return 0;
}

Sprite *Object::getSprite() const {
  return sprite;
}

// A null sprite clears the pointer and the frame index but keeps the box and the sprite name. The
// halves are integer divisions: a 5 x 2 sprite gets its corner at (-2, -1), so its box covers
// columns -2 to 2 and rows -1 to 0.
void Object::setSprite(Sprite *new_sprite, bool set_box) {
  if (new_sprite != nullptr) {
    if (set_box) {
      const int width = new_sprite->getWidth();
      const int height = new_sprite->getHeight();
      setBox(Box(Position(-(width / 2), -(height / 2)), width, height));
    }
    setSpriteName(new_sprite->getLabel());
  }
  sprite = new_sprite;
  // Also flags SPRITE, which setSpriteName() does not do when the new sprite has the name already
  // stored.
  setSpriteIndex(0);
}

std::string Object::getSpriteName() const {
  return sprite_name;
}

void Object::setSpriteName(std::string new_sprite_name) {
  if (new_sprite_name == sprite_name) {
    return;
  }
  sprite_name = std::move(new_sprite_name);
  markModified(SPRITE);
}

bool Object::isCentered() const {
  return sprite_center;
}

void Object::setCentered(bool centered) {
  sprite_center = centered;
  markModified(SPRITE);
  if (sprite == nullptr) {
    return;
  }
  const int width = sprite->getWidth();
  const int height = sprite->getHeight();
  const Position corner = centered ? Position(-(width / 2), -(height / 2)) : Position(0, 0);
  setBox(Box(corner, width - 1, height - 1));
}

char Object::getTransparency() const {
  return sprite_transparency;
}

void Object::setTransparency(char transparent) {
  sprite_transparency = transparent;
  markModified(SPRITE);
}

int Object::getSpriteIndex() const {
  return sprite_index;
}

void Object::setSpriteIndex(int new_sprite_index) {
  sprite_index = new_sprite_index;
  markModified(SPRITE);
}

int Object::getSpriteSlowdown() const {
  return sprite_slowdown;
}

void Object::setSpriteSlowdown(int new_sprite_slowdown) {
  sprite_slowdown = new_sprite_slowdown;
  markModified(SPRITE);
}

int Object::getSpriteSlowdownCount() const {
  return sprite_slowdown_count;
}

void Object::setSpriteSlowdownCount(int new_sprite_slowdown_count) {
  sprite_slowdown_count = new_sprite_slowdown_count;
  markModified(SPRITE);
}

float Object::getXVelocity() const {
  return x_velocity;
}

void Object::setXVelocity(float new_x_velocity) {
  setVelocity("Object::setXVelocity()", x_velocity, x_velocity_countdown, new_x_velocity);
}

float Object::getYVelocity() const {
  return y_velocity;
}

void Object::setYVelocity(float new_y_velocity) {
  setVelocity("Object::setYVelocity()", y_velocity, y_velocity_countdown, new_y_velocity);
}

// Serves both axes; the references pick the speed and countdown to change, and `setter` only names
// the caller in the log.
void Object::setVelocity(const char *setter, float &velocity, float &countdown,
                         float new_velocity) {
  if (!velocityInRange(new_velocity)) {
    LogManager::getInstance().writeLog("%s: Velocity %g not in range [%g,%g].  Ignored.", setter,
                                       static_cast<double>(new_velocity),
                                       static_cast<double>(-MAX_VELOCITY),
                                       static_cast<double>(MAX_VELOCITY));
    return;
  }
  velocity = new_velocity;
  // Stopping clears the countdown, and starting from rest sets it to a full cell, so at speed 0.25
  // the first move comes on the fourth step. A change of speed while moving keeps the countdown,
  // so the part of a cell already covered is not lost.
  if (new_velocity == 0) {
    countdown = 0;
  } else if (countdown == 0) {
    countdown = 1;
  }
  markModified(VELOCITY);
}

int Object::getXVelocityStep() {
  return velocityStep(x_velocity, x_velocity_countdown);
}

int Object::getYVelocityStep() {
  return velocityStep(y_velocity, y_velocity_countdown);
}

// The setters and the reader keep the velocity within MAX_VELOCITY and the
// countdown within [0, 1], so a step is at most MAX_VELOCITY + 1 cells and
// every conversion below is within int's range.
int Object::velocityStep(float velocity, float &countdown) {
  if (velocity == 0) {
    return 0;
  }
  const float whole_before = std::trunc(countdown);
  countdown -= std::fabs(velocity);
  int cells = 0;
  if (countdown <= 0) {
    cells = static_cast<int>(std::floor(1.0 - countdown));
    // fmod keeps the sign of its first operand, so the remainder lies above -1 and at most at 0;
    // adding 1 brings the countdown back to the range from 0 to 1 with the fraction preserved.
    countdown = static_cast<float>(std::fmod(static_cast<double>(countdown), 1.0) + 1.0);
  }
  // Compares with the whole part of the old countdown. A whole speed starting from 1 ends at 1 and
  // stays unflagged, so steady movement does not fill the changed groups; a step that starts from
  // a fraction is flagged even when it ends on the same fraction.
  if (countdown != whole_before) {
    markModified(VELOCITY);
  }
  return velocity > 0 ? cells : -cells;
}

int Object::after(int steps, std::function<void()> callback, std::string name) {
  return WorldManager::getInstance().after(this, steps, std::move(callback), std::move(name));
}

int Object::registerInterest(std::string event_type) {
  if (eventCount() == MAX_OBJ_EVENTS) {
    LogManager::getInstance().writeLog(
        "Object::registerInterest(): maximum (%d) reached, cannot register for event '%s'",
        MAX_OBJ_EVENTS, event_type.c_str());
    return -1;
  }
  // The name is recorded only after the manager has accepted, so event_names lists just the
  // registrations that the destructor has to undo.
  if (managerFor(event_type).registerInterest(this, event_type) != 0) {
    return -1;
  }
  event_names.push_back(std::move(event_type));
  markModified(EVENTS);
  return 0;
}

// The name is taken by value, and this matters: unregisterAll() passes an element of event_names,
// which a reference would leave dangling after the erase.
int Object::unregisterInterest(std::string event_type) {
  auto registered = std::find(event_names.begin(), event_names.end(), event_type);
  if (registered == event_names.end()) {
    LogManager::getInstance().writeLog(
        "Object::unregisterInterest(): event '%s' not previously registered", event_type.c_str());
    return -1;
  }
  // On refusal the name stays listed and the caller gets -1; unregisterAll() depends on that
  // result to drop the name itself.
  if (managerFor(event_type).unregisterInterest(this, event_type) != 0) {
    return -1;
  }
  event_names.erase(registered);
  markModified(EVENTS);
  return 0;
}

// A group is written whole even if one of its values changed, because the box and position readers
// ignore incomplete sets. An object with one interest gives, for the EVENTS group,
// "event_count:1,event_name[0]:vn::step,".
std::string Object::serialize(bool all) {
  std::string text;
  if (all || modified[ID]) {
    appendItem(text, "id", toString(id));
  }
  if (all || modified[ACTIVE]) {
    appendItem(text, "is_active", toString(is_active));
  }
  if (all || modified[VISIBLE]) {
    appendItem(text, "is_visible", toString(is_visible));
  }
  if (all || modified[EVENTS]) {
    appendItem(text, "event_count", toString(eventCount()));
    for (int index = 0; index < eventCount(); index++) {
      appendItem(text, eventNameKey(index), event_names[static_cast<std::size_t>(index)]);
    }
  }
  if (all || modified[BOX]) {
    appendItem(text, "box-corner-x", toString(box.getCorner().getX()));
    appendItem(text, "box-corner-y", toString(box.getCorner().getY()));
    appendItem(text, "box-horizontal", toString(box.getHorizontal()));
    appendItem(text, "box-vertical", toString(box.getVertical()));
  }
  if (all || modified[POSITION]) {
    appendItem(text, "pos-x", toString(pos.getX()));
    appendItem(text, "pos-y", toString(pos.getY()));
  }
  if (all || modified[TYPE]) {
    appendItem(text, "type", type);
  }
  if (all || modified[SPRITE]) {
    appendItem(text, "sprite_name", sprite_name);
    appendItem(text, "sprite_center", toString(sprite_center));
    appendItem(text, "sprite_transparency", toString(sprite_transparency));
    appendItem(text, "sprite_index", toString(sprite_index));
    appendItem(text, "sprite_slowdown", toString(sprite_slowdown));
    appendItem(text, "sprite_slowdown_count", toString(sprite_slowdown_count));
  }
  if (all || modified[ALTITUDE]) {
    appendItem(text, "altitude", toString(altitude));
  }
  if (all || modified[SOLIDNESS]) {
    appendItem(text, "solidness", toString(static_cast<int>(solidness)));
  }
  if (all || modified[NO_SOFT]) {
    appendItem(text, "no_soft", toString(no_soft));
  }
  if (all || modified[VELOCITY]) {
    appendItem(text, "x_velocity", toString(x_velocity));
    appendItem(text, "x_velocity_countdown", toString(x_velocity_countdown));
    appendItem(text, "y_velocity", toString(y_velocity));
    appendItem(text, "y_velocity_countdown", toString(y_velocity_countdown));
  }
  // Runs for a full dump as well, so after serialize(true) a call for changes only returns nothing
  // until an attribute is changed again.
  for (bool &flag : modified) {
    flag = false;
  }
  return text;
}

int Object::deserialize(std::string text) {
  // Parses the text for all the look-ups that follow. Their source is whatever match parsed last,
  // so nothing called in between may have it parse another text.
  match(text, "");
  int number = 0;
  bool flag = false;
  std::string word;
  // A key that is absent leaves its attribute alone, so text holding only changed groups can be
  // applied. Values that are applied flag their groups again, and the next serialize() will
  // include them.
  if (readItem(DESERIALIZE, "id", number)) {
    setId(number);
  }
  if (readItem(DESERIALIZE, "is_active", flag)) {
    setActive(flag);
  }
  if (readItem(DESERIALIZE, "is_visible", flag)) {
    setVisible(flag);
  }
  if (readItem(DESERIALIZE, "event_count", number)) {
    replaceInterests(text, number);
  }
  // Has to come before deserializeAnimation(): setSprite() puts the frame index back to 0, and
  // sprite_index from the text must be applied after that.
  deserializeSprite();
  deserializeBox();
  deserializePosition();
  if (readItem(DESERIALIZE, "type", word)) {
    setType(word);
  }
  deserializeAnimation();
  if (readItem(DESERIALIZE, "altitude", number)) {
    setAltitude(number);
  }
  if (readItem(DESERIALIZE, "solidness", number)) {
    changeSolidness(number);
  }
  if (readItem(DESERIALIZE, "no_soft", flag)) {
    setNoSoft(flag);
  }
  deserializeVelocity();
  return 0;
}

void Object::replaceInterests(const std::string &text, int count) {
  // More names than the table holds cannot come from an object: the text is damaged.
  if (!valueInRange(count, 0, MAX_OBJ_EVENTS)) {
    LogManager::getInstance().writeLog(
        "Object::deserialize(): event_count %d not in range [%d,%d].  Ignored.", count, 0,
        MAX_OBJ_EVENTS);
    return;
  }
  // Reached only with a plausible count, so a damaged one keeps the present interests, while a
  // count of 0 removes them all. Emptying the list first also leaves room for as many as
  // MAX_OBJ_EVENTS names.
  unregisterAll();
  for (int index = 0; index < count; index++) {
    // Read from the raw text and not through lookUp(), since event names hold colons. An index
    // without a name is skipped and the rest are still registered.
    const std::string name = wholeValue(text, eventNameKey(index));
    if (!name.empty()) {
      LogManager::getInstance().writeLog(LOG_TRACE, "Object::deserialize(): event_name[%d] is '%s'",
                                         index, name.c_str());
      registerInterest(name);
    }
  }
}

void Object::deserializeSprite() {
  const std::string name = lookUp("sprite_name");
  if (name.empty()) {
    return;
  }
  const LogManager &log = LogManager::getInstance();
  log.writeLog(LOG_TRACE, "Object::deserialize(): sprite_name is '%s'", name.c_str());
  Sprite *found = ResourceManager::getInstance().getSprite(name);
  if (found != nullptr) {
    setSprite(found, true);
  } else {
    log.writeLog("Object::Match(): Object %d (%s), Sprite '%s' not found", id, type.c_str(),
                 name.c_str());
  }
  // Done even when no such sprite is loaded, so that the name is kept and the next serialize() can
  // pass it on. The object then goes on drawing the sprite it had, if any.
  setSpriteName(name);
}

void Object::deserializeBox() {
  int corner_x = 0;
  int corner_y = 0;
  int horizontal = 0;
  int vertical = 0;
  // Every key is read (and logged) before the box is judged complete.
  const bool has_corner_x = readItem(DESERIALIZE, "box-corner-x", corner_x);
  const bool has_corner_y = readItem(DESERIALIZE, "box-corner-y", corner_y);
  const bool has_horizontal = readItem(DESERIALIZE, "box-horizontal", horizontal);
  const bool has_vertical = readItem(DESERIALIZE, "box-vertical", vertical);
  if (!(has_corner_x && has_corner_y && has_horizontal && has_vertical)) {
    LogManager::getInstance().writeLog(LOG_TRACE,
                                       "Object::deserialize(): box not complete, so ignoring.");
    return;
  }
  setBox(Box(Position(corner_x, corner_y), horizontal, vertical));
}

void Object::deserializePosition() {
  int x = 0;
  int y = 0;
  const bool has_x = readItem(DESERIALIZE, "pos-x", x);
  const bool has_y = readItem(DESERIALIZE, "pos-y", y);
  // A lone coordinate is dropped, since the other one would otherwise be taken as 0 and move the
  // object there.
  if (!(has_x && has_y)) {
    LogManager::getInstance().writeLog(
        LOG_TRACE, "Object::deserialize(): position not complete, so ignoring.");
    return;
  }
  setPosition(Position(x, y));
}

void Object::deserializeAnimation() {
  int number = 0;
  bool flag = false;
  if (readItem(DESERIALIZE, "sprite_center", flag)) {
    setCentered(flag);
  }
  const std::string transparency = lookUp("sprite_transparency");
  // Just the first character of the value is used; an empty or absent value keeps the present
  // transparency.
  if (!transparency.empty()) {
    LogManager::getInstance().writeLog(
        LOG_TRACE, "Object::deserialize(): sprite_transparency is '%c'", transparency[0]);
    setTransparency(transparency[0]);
  }
  if (readItem(DESERIALIZE, "sprite_index", number)) {
    setSpriteIndex(number);
  }
  if (readItem(DESERIALIZE, "sprite_slowdown", number)) {
    setSpriteSlowdown(number);
  }
  if (readItem(DESERIALIZE, "sprite_slowdown_count", number)) {
    setSpriteSlowdownCount(number);
  }
}

void Object::deserializeVelocity() {
  float velocity = 0;
  // The speed first: its setter may restart the countdown that the text then overrides.
  if (readItem(DESERIALIZE, "x_velocity", velocity)) {
    setXVelocity(velocity);
  }
  // The countdown decides when the first move happens: at speed 0.5, a countdown of 0 gives one
  // cell on the very next step, while 1 gives it on the second.
  readCountdown("x_velocity_countdown", x_velocity_countdown);
  if (readItem(DESERIALIZE, "y_velocity", velocity)) {
    setYVelocity(velocity);
  }
  readCountdown("y_velocity_countdown", y_velocity_countdown);
}

// Stored directly, as a whole number, when it is one a countdown can hold.
void Object::readCountdown(const std::string &key, float &countdown) {
  int whole = 0;
  if (!readItem(DESERIALIZE, key, whole)) {
    return;
  }
  // velocityStep() counts on this range to bound its result, since this value does not pass
  // through setVelocity().
  if (!valueInRange(whole, MIN_COUNTDOWN, MAX_COUNTDOWN)) {
    LogManager::getInstance().writeLog("%s: %s %d not in range [%d,%d].  Ignored.", DESERIALIZE,
                                       key.c_str(), whole, MIN_COUNTDOWN, MAX_COUNTDOWN);
    return;
  }
  countdown = static_cast<float>(whole);
}

// Nothing is escaped, so a value must not contain a comma: wholeValue() would end it there.
void Object::appendItem(std::string &text, const std::string &key, const std::string &value) {
  text += key + ":" + value + ",";
}

// Walks from item to item and compares the key only at an item's start, so "name" is not found
// inside "sprite_name". In "event_count:1,event_name[0]:vn::step," the second item starts at 14,
// its key with the colon takes 14 characters, and the 8 from 28 up to the comma at 36 are
// returned. The key must hold no comma, or the length could be computed wrongly.
std::string Object::wholeValue(const std::string &text, const std::string &key) {
  const std::string start = key + ":";
  size_t item = 0;
  while (item < text.size()) {
    size_t end = text.find(',', item);
    // The last item may lack its comma; it then runs to the end of the text, and the next start
    // lies past the end, which finishes the loop.
    if (end == std::string::npos) {
      end = text.size();
    }
    if (text.compare(item, start.size(), start) == 0) {
      return text.substr(item + start.size(), end - item - start.size());
    }
    item = end + 1;
  }
  return "";
}

// When the key is absent or empty, `value` is left as it was, so callers may reuse one variable
// for many keys as long as they heed the result.
bool Object::readItem(const char *reader, const std::string &key, int &value) {
  const std::string text = lookUp(key);
  if (text.empty()) {
    return false;
  }
  value = toInt(text);
  LogManager::getInstance().writeLog(LOG_TRACE, "%s: %s is %d", reader, key.c_str(), value);
  return true;
}

bool Object::readItem(const char *reader, const std::string &key, bool &value) {
  const std::string text = lookUp(key);
  if (text.empty()) {
    return false;
  }
  // Exactly "true" gives true. Other non-empty text, such as "1", gives false but still counts as
  // found, so the caller applies it.
  value = text == "true";
  LogManager::getInstance().writeLog(LOG_TRACE, "%s: %s is %s", reader, key.c_str(), text.c_str());
  return true;
}

bool Object::readItem(const char *reader, const std::string &key, float &value) {
  const std::string text = lookUp(key);
  if (text.empty()) {
    return false;
  }
  value = toFloat(text);
  LogManager::getInstance().writeLog(LOG_TRACE, "%s: %s is %.2f", reader, key.c_str(),
                                     static_cast<double>(value));
  return true;
}

// Unlike the other overloads this one overwrites `value` even when it returns false, leaving it
// empty.
bool Object::readItem(const char *reader, const std::string &key, std::string &value) {
  value = lookUp(key);
  if (value.empty()) {
    return false;
  }
  LogManager::getInstance().writeLog(LOG_TRACE, "%s: %s is %s", reader, key.c_str(), value.c_str());
  return true;
}

} // namespace vn
