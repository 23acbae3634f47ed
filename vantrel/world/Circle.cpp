/*
 * Stores a centre and a radius by value; a default circle has radius 0, so circleIntersectsBox,
 * needing a radius above the distance, finds nothing.
 */
#include "vantrel/world/Circle.h"

namespace vn {

Circle::Circle() : Circle(Position(), 0) {}

Circle::Circle(Position center, float radius) : center(center), radius(radius) {}

Position Circle::getCenter() const {
  return center;
}

float Circle::getRadius() const {
  return radius;
}

void Circle::setCenter(Position new_center) {
  center = new_center;
}

void Circle::setRadius(float new_radius) {
  radius = new_radius;
}

} // namespace vn
