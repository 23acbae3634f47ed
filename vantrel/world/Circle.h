#ifndef VN_CIRCLE_H
#define VN_CIRCLE_H

#include "vantrel/world/Position.h"

namespace vn {

/// A circle around a cell, for area queries of the world.
class Circle {
public:
  /// The circle of `radius` cells around `center`, or the point (0, 0).
  ///@{
  Circle();
  Circle(Position center, float radius);
  ///@}

  /// The centre, and the radius in cells.
  ///@{
  Position getCenter() const;
  float getRadius() const;
  void setCenter(Position center);
  void setRadius(float radius);
  ///@}

private:
  Position center;
  float radius;
};

} // namespace vn

#endif
