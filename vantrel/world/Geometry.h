#ifndef VN_GEOMETRY_H
#define VN_GEOMETRY_H

#include "vantrel/world/Box.h"
#include "vantrel/world/Circle.h"
#include "vantrel/world/Line.h"
#include "vantrel/world/Position.h"

namespace vn {

class Object;

// Far edges (a corner plus its extent) and the differences of places may lie
// beyond an int's range; the tests compute them wider, so none overflows.

/// min <= value <= max.
bool valueInRange(int value, int min, int max);

/// Both far edges count as inside.
bool boxContainsPosition(Box box, Position where);

/// Extents count cells: a box of horizontal 1 covers only its corner's column.
bool boxIntersectsBox(Box a, Box b);

/// Only the box's four corners are tested against the circle: a corner counts
/// when it lies strictly closer than the radius.
bool circleIntersectsBox(Circle circle, Box box);

/// Parallel segments never intersect; touching at an end point does.
bool lineIntersectsLine(Line a, Line b);

/// The segment meets one of the box's four edges by lineIntersectsLine (the
/// far edges lie at the corner plus the extents), or lies wholly inside the box.
bool lineIntersectsBox(Line line, Box box);

/// The straight-line distance in cells.
float distance(Position a, Position b);

/// The object's box moved by its position, or by `where`: where the object
/// covers the world. A corner beyond an int's range stops at its limit.
///@{
Box getWorldBox(const Object *object);
Box getWorldBox(const Object *object, Position where);
///@}

/// Conversions through the corner of the world manager's view; a result
/// beyond an int's range stops at its limit.
///@{
Position viewToWorld(Position view_pos);
Position worldToView(Position world_pos);
///@}

} // namespace vn

#endif
