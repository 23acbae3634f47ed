#ifndef VN_VIEW_OBJECT_H
#define VN_VIEW_OBJECT_H

#include <string>

#include "vantrel/graphics/Color.h"
#include "vantrel/world/Object.h"

namespace vn {

enum ViewObjectLocation {
  TOP_LEFT = 0,
  TOP_CENTER,
  TOP_RIGHT,
  CENTER_CENTER,
  BOTTOM_LEFT,
  BOTTOM_CENTER,
  BOTTOM_RIGHT,
};

enum ViewObjectAttribute {
  VIEW_STRING = 0,
  VALUE,
  BORDER,
  COLOR,
  LOCATION,
};

const int VIEW_ATTRIBUTE_COUNT = LOCATION + 1;

/// A heads-up display item: a label and a number, optionally framed, pinned to
/// a place on the screen and updated by view events carrying its label.
class ViewObject : public Object {
public:
  ViewObject();

  int eventHandler(const Event *event) override;
  void draw() override;
  std::string serialize(bool all = false) override;
  int deserialize(std::string text) override;
  bool isModified() const override;
  using Object::isModified;
  virtual bool isModified(ViewObjectAttribute attribute) const;

  void setViewString(std::string new_view_string);
  std::string getViewString() const;
  void setValue(int new_value);
  int getValue() const;
  void setBorder(bool new_border);
  bool getBorder() const;
  void setColor(Color new_color);
  Color getColor() const;
  void setLocation(ViewObjectLocation new_location);
  ViewObjectLocation getLocation() const;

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
