#ifndef VN_VIEW_OBJECT_H
#define VN_VIEW_OBJECT_H

#include <string>

#include "vantrel/graphics/Color.h"
#include "vantrel/world/Object.h"

namespace vn {

/// Where on the screen a view object sits: the top and bottom rows each hold
/// three places, left, centre and right; CENTER_CENTER is mid-screen.
enum ViewObjectLocation {
  TOP_LEFT = 0,
  TOP_CENTER,
  TOP_RIGHT,
  CENTER_CENTER,
  BOTTOM_LEFT,
  BOTTOM_CENTER,
  BOTTOM_RIGHT,
};

/// View object attributes whose changes are tracked for serialization, apart
/// from the Object ones.
enum ViewObjectAttribute {
  VIEW_STRING = 0,
  VALUE,
  BORDER,
  COLOR,
  LOCATION,
};

/// The number of ViewObjectAttribute values.
const int VIEW_ATTRIBUTE_COUNT = LOCATION + 1;

/// A heads-up display item: a label and a number, optionally framed, pinned to
/// a place on the screen and updated by view events carrying its label.
class ViewObject : public Object {
public:
  /// A SPECTRAL object at MAX_ALTITUDE of type "ViewObject", showing 0 in
  /// white with a border at TOP_CENTER and registered for view events.
  ViewObject();

  /// Takes the value of a view event whose tag is the view string, or adds it
  /// when the event is a delta (stopping at int's limits); returns 1 for it.
  int eventHandler(const Event *event) override;

  /// Draws "<view string> <value>" centred on the location, framed when
  /// the border is on.
  void draw() override;
  /// True: a view object sits at a place on the screen.
  bool isInView() const override;
  std::string serialize(bool all = false) override;
  int deserialize(std::string text) override;
  bool isModified() const override;
  using Object::isModified;

  /// Whether `attribute` changed since the last serialize(); false for a value
  /// outside ViewObjectAttribute.
  virtual bool isModified(ViewObjectAttribute attribute) const;

  /// The label shown before the value, which is also the tag of the view
  /// events it takes; the value shown; whether a frame is drawn round them;
  /// and their colour.
  ///@{
  void setViewString(std::string new_view_string);
  std::string getViewString() const;
  void setValue(int new_value);
  int getValue() const;
  void setBorder(bool new_border);
  bool getBorder() const;
  void setColor(Color new_color);
  Color getColor() const;
  ///@}

  /// The place on the screen; setting it moves the object there in view
  /// cells. A value outside ViewObjectLocation is logged and ignored.
  ///@{
  void setLocation(ViewObjectLocation new_location);
  ViewObjectLocation getLocation() const;
  ///@}

private:
  void changeLocation(int new_location);

  std::string view_string;
  int value;
  bool border;
  Color color;
  ViewObjectLocation location;
  bool view_modified[VIEW_ATTRIBUTE_COUNT];
};

} // namespace vn

#endif
