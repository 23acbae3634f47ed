/*
 * Shows a labelled number at a fixed place on the screen. The object's position is kept in view
 * cells, worked out from the view's size by changeLocation, and draw turns it into world cells
 * each time, so the item stays put while the view moves. View events reach eventHandler, which
 * changes the value through setValue. The setters raise a flag for what they change; serialize
 * writes the flagged attributes and lowers the flags, and deserialize goes back through the
 * setters, so values that differ count as changes again.
 */
#include "vantrel/world/ViewObject.h"

#include <algorithm>
#include <climits>

#include "vantrel/core/KeyValue.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/core/Utf8.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/Geometry.h"
#include "vantrel/world/WorldManager.h"

namespace vn {

namespace {

const char *const DESERIALIZE = "ViewObject::deserialize()";

// A line of the frame above or below the text, and its sides.
const char FRAME_LINE = '-';
const char FRAME_SIDE = '|';

// The centre column of a location, from the view's width in cells.
int locationX(ViewObjectLocation location, int horizontal) {
  // Each place is the middle of its third of the width: 80 cells give columns 13, 40 and 66,
  // rounded down.
  switch (location) {
  case TOP_LEFT:
  case BOTTOM_LEFT:
    return horizontal / 6;
  case TOP_RIGHT:
  case BOTTOM_RIGHT:
    return horizontal * 5 / 6;
  case CENTER_CENTER:
    return horizontal / 2;
  default:
    return horizontal * 3 / 6;
  }
}

// The row of a location; the border takes one row for its frame line.
int locationY(ViewObjectLocation location, int vertical, bool border) {
  // With 24 rows, a bordered item sits on row 1, 12 or 22 and a plain one on row 0, 11 or 23. The
  // border thus leaves rows 0 and 23 free for the frame lines that draw puts one row above and
  // below the text.
  switch (location) {
  case TOP_LEFT:
  case TOP_CENTER:
  case TOP_RIGHT:
    return border ? 1 : 0;
  case CENTER_CENTER:
    return border ? vertical / 2 : vertical / 2 - 1;
  default:
    return border ? vertical - 2 : vertical - 1;
  }
}

// A sum that stops at int's limits: a value read from text may already be near them.
int addWithinInt(int value, int delta) {
  // Added in the wider type, because an int sum past the limits is undefined: INT_MAX plus 1 gives
  // INT_MAX here.
  const long long sum = static_cast<long long>(value) + delta;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

} // namespace

// The members get their values first because the setters compare against them. setValue(0) and
// setBorder(true) therefore return early, while setLocation has no such test and does place the
// object.
ViewObject::ViewObject() : value(0), border(true), color(DEFAULT_COLOR), location(TOP_CENTER) {
  setSolidness(SPECTRAL);
  setAltitude(MAX_ALTITUDE);
  setType("ViewObject");
  setLocation(TOP_CENTER);
  setBorder(true);
  setValue(0);
  setColor(WHITE);
  // Raised last and all together, whatever the setters did, so that the first serialize() writes
  // every view attribute.
  for (bool &flag : view_modified) {
    flag = true;
  }
  registerInterest(VIEW_EVENT);
}

int ViewObject::eventHandler(const Event *event) {
  // Checked by class as well as by name: a plain event named "vn::view" carries no tag.
  const auto *view_event = dynamic_cast<const EventView *>(event);
  if (view_event != nullptr && event->getType() == VIEW_EVENT &&
      view_event->getTag() == view_string) {
    // A delta of -3 on a value of 10 gives 7; without the delta flag the value becomes -3.
    setValue(view_event->getDelta() ? addWithinInt(value, view_event->getValue())
                                    : view_event->getValue());
    return 1;
  }
  return Object::eventHandler(event);
}

// WorldManager::draw asks this first and then skips its box test, which would compare a position
// in view cells with the view's place in the world.
bool ViewObject::isInView() const {
  return true;
}

void ViewObject::draw() {
  const std::string number = toString(value);
  const std::string text =
      border ? " " + view_string + " " + number + " " : view_string + " " + number;
  const Position where = viewToWorld(getPosition());
  const GraphicsManager &graphics = GraphicsManager::getInstance();
  graphics.drawText(where, text, ALIGN_CENTER, color);
  if (!border) {
    return;
  }
  // Counted in characters, since one UTF-8 character may take several bytes and the frame must
  // match the cells drawn.
  const std::size_t characters = characterCount(text);
  const int length = static_cast<int>(characters);
  const std::string line(characters, FRAME_LINE);
  const int x = where.getX();
  const int y = where.getY();
  graphics.drawText(Position(x, y - 1), line, ALIGN_CENTER, color);
  graphics.drawText(Position(x, y + 1), line, ALIGN_CENTER, color);
  // The sides leave exactly `length` cells between them. With 10 characters they go to x - 6 and x
  // + 5, with 9 to x - 5 and x + 5; adding the length after the halving keeps the gap right for
  // odd lengths.
  graphics.drawCh(Position(x - length / 2 - 1, y), FRAME_SIDE, color);
  graphics.drawCh(Position(x - length / 2 + length, y), FRAME_SIDE, color);
}

std::string ViewObject::serialize(bool all) {
  std::string text = Object::serialize(all);
  if (all || view_modified[VIEW_STRING]) {
    appendItem(text, "view_string", view_string);
  }
  if (all || view_modified[VALUE]) {
    appendItem(text, "value", toString(value));
  }
  if (all || view_modified[BORDER]) {
    appendItem(text, "border", toString(border));
  }
  if (all || view_modified[COLOR]) {
    appendItem(text, "color", toString(static_cast<int>(color)));
  }
  if (all || view_modified[LOCATION]) {
    appendItem(text, "location", toString(static_cast<int>(location)));
  }
  // Lowered after a full write too, so the next serialize() without `all` writes only what changed
  // since.
  for (bool &flag : view_modified) {
    flag = false;
  }
  return text;
}

int ViewObject::deserialize(std::string text) {
  Object::deserialize(text);
  int number = 0;
  bool flag = false;
  // An empty result leaves the label as it is.
  const std::string label = wholeValue(text, "view_string");
  if (!label.empty()) {
    LogManager::getInstance().writeLog(LOG_TRACE, "%s: view_string is %s", DESERIALIZE,
                                       label.c_str());
    setViewString(label);
  }
  if (readItem(DESERIALIZE, "value", number)) {
    setValue(number);
  }
  if (readItem(DESERIALIZE, "border", flag)) {
    setBorder(flag);
  }
  if (readItem(DESERIALIZE, "color", number)) {
    // Stored as read: drawing refuses a number that names no colour.
    setColor(static_cast<Color>(number));
  }
  // Read after the border, since the row depends on it. changeLocation works out the position even
  // when the location is unchanged.
  if (readItem(DESERIALIZE, "location", number)) {
    changeLocation(number);
  }
  return 0;
}

bool ViewObject::isModified() const {
  const LogManager &log = LogManager::getInstance();
  for (int attribute = 0; attribute < VIEW_ATTRIBUTE_COUNT; attribute++) {
    log.writeLog(LOG_TRACE, "ViewObject::isModified(): %d is %s", attribute,
                 view_modified[attribute] ? "true" : "false");
    if (view_modified[attribute]) {
      return true;
    }
  }
  return Object::isModified();
}

bool ViewObject::isModified(ViewObjectAttribute attribute) const {
  // The range test comes first so that the array is not read outside its bounds.
  return valueInRange(attribute, 0, VIEW_ATTRIBUTE_COUNT - 1) && view_modified[attribute];
}

void ViewObject::setViewString(std::string new_view_string) {
  if (new_view_string == view_string) {
    return;
  }
  // The label is also the tag that eventHandler compares, so from here on the object takes events
  // for the new label only.
  view_string = std::move(new_view_string);
  view_modified[VIEW_STRING] = true;
}

std::string ViewObject::getViewString() const {
  return view_string;
}

void ViewObject::setValue(int new_value) {
  if (new_value == value) {
    return;
  }
  value = new_value;
  view_modified[VALUE] = true;
}

int ViewObject::getValue() const {
  return value;
}

void ViewObject::setBorder(bool new_border) {
  if (new_border == border) {
    return;
  }
  border = new_border;
  view_modified[BORDER] = true;
  // The row depends on the border, so the object is placed again: at TOP_CENTER, switching the
  // border off moves it from row 1 to row 0. This also flags the location as modified.
  setLocation(location);
}

bool ViewObject::getBorder() const {
  return border;
}

void ViewObject::setColor(Color new_color) {
  if (new_color == color) {
    return;
  }
  color = new_color;
  view_modified[COLOR] = true;
}

Color ViewObject::getColor() const {
  return color;
}

void ViewObject::setLocation(ViewObjectLocation new_location) {
  changeLocation(static_cast<int>(new_location));
}

// Takes a plain number so that a value read from text is judged before it becomes a location.
void ViewObject::changeLocation(int new_location) {
  if (!valueInRange(new_location, TOP_LEFT, BOTTOM_RIGHT)) {
    LogManager::getInstance().writeLog(
        "ViewObject::setLocation(): Location out of range (%d).  Ignored.", new_location);
    return;
  }
  const auto checked = static_cast<ViewObjectLocation>(new_location);
  // The size is read now and only the resulting position is kept, so a later setView does not move
  // the object until setLocation or a change of border places it again.
  const Box view = WorldManager::getInstance().getView();
  location = checked;
  setPosition(Position(locationX(checked, view.getHorizontal()),
                       locationY(checked, view.getVertical(), border)));
  view_modified[LOCATION] = true;
}

ViewObjectLocation ViewObject::getLocation() const {
  return location;
}

} // namespace vn
