#ifndef VN_CIRCLE_H
#define VN_CIRCLE_H

#include "vantrel/world/Position.h"

namespace vn {

class Circle {
public:
  Circle();
  Circle(Position center, float radius);

  Position getCenter() const;
  float getRadius() const;
  void setCenter(Position center);
  void setRadius(float radius);

private:
  Position center;
  float radius;
};

} // namespace vn

#endif
