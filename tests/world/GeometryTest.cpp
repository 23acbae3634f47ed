/*
 * Runs the world's geometry functions over tables of inputs and expected answers. Each loop names
 * its row through SCOPED_TRACE, so a failing expectation tells which row broke. The tables fix
 * rules that differ from one function to the next: a position on a box's far edge counts as
 * inside, boxes overlap only through shared cells, and a circle is measured against corners alone.
 * One further table repeats the questions at the limits of an int. The last tests need a running
 * world, because view conversions read the view that was set on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "vantrel/world/Geometry.h"

namespace vn {
namespace {

std::string describe(Box box) {
  return "box at (" + std::to_string(box.getCorner().getX()) + ", " +
         std::to_string(box.getCorner().getY()) + ") extents " +
         std::to_string(box.getHorizontal()) + " x " + std::to_string(box.getVertical());
}

Box box(int x, int y, int horizontal, int vertical) {
  return Box(Position(x, y), horizontal, vertical);
}

Line line(int x1, int y1, int x2, int y2) {
  return Line(Position(x1, y1), Position(x2, y2));
}

TEST(GeometryTest, ValueInRangeIncludesBothBounds) {
  struct Row {
    int value, min, max;
    bool inside;
  };
  // The row with reversed bounds, 4 in [5, 3], expects false: a range whose min exceeds its max
  // holds nothing, and the bounds are not put in order first.
  const std::vector<Row> rows = {
      {5, 5, 5, true},  {3, 3, 5, true},  {5, 3, 5, true},   {2, 3, 5, false},
      {6, 3, 5, false}, {4, 5, 3, false}, {-1, -2, 0, true},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(std::to_string(row.value) + " in [" + std::to_string(row.min) + ", " +
                 std::to_string(row.max) + "]");
    EXPECT_EQ(row.inside, valueInRange(row.value, row.min, row.max));
  }
}

TEST(GeometryTest, BoxContainsPositionCountsTheFarEdges) {
  struct Row {
    Box box;
    Position where;
    bool inside;
  };
  // Both far edges belong to the box here. With corner (5, 5) and extents 3 x 1 they lie at 5 + 3
  // = 8 and 5 + 1 = 6, so (8, 6) is held and (8, 7) is not. By the same sum a box without extent
  // still holds its own corner.
  const std::vector<Row> rows = {
      {box(0, 0, 2, 2), Position(2, 2), true},   {box(0, 0, 2, 2), Position(0, 0), true},
      {box(0, 0, 2, 2), Position(3, 2), false},  {box(0, 0, 2, 2), Position(2, 3), false},
      {box(0, 0, 2, 2), Position(-1, 0), false}, {box(0, 0, 0, 0), Position(0, 0), true},
      {box(0, 0, 0, 0), Position(1, 0), false},  {box(5, 5, 3, 1), Position(8, 6), true},
      {box(5, 5, 3, 1), Position(8, 7), false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(describe(row.box) + " holding (" + std::to_string(row.where.getX()) + ", " +
                 std::to_string(row.where.getY()) + ")");
    EXPECT_EQ(row.inside, boxContainsPosition(row.box, row.where));
  }
}

TEST(GeometryTest, BoxIntersectsBoxCountsCellsAndIsSymmetric) {
  struct Row {
    Box a, b;
    bool overlap;
  };
  // Extents count cells here: 3 columns from 0 are columns 0 to 2, so a box starting at 3 is only
  // a neighbour while one starting at 2 shares a column. Likewise 4 cells from -3 end at 0, which
  // reaches the cell (0, 0).
  const std::vector<Row> rows = {
      {box(0, 0, 2, 2), box(2, 2, 1, 1), false},  // contains (2, 2) yet does not overlap it
      {box(0, 0, 3, 1), box(3, 0, 3, 1), false},  // side by side
      {box(0, 0, 3, 1), box(2, 0, 3, 1), true},   // one shared column
      {box(0, 0, 1, 1), box(0, 1, 1, 1), false},  // rows next to each other
      {box(4, 4, 1, 1), box(4, 4, 1, 1), true},   // the same cell
      {box(0, 0, 10, 10), box(3, 3, 2, 2), true}, // one inside the other
      {box(1, 1, 0, 0), box(0, 0, 3, 3), true},   // no extent, corner inside
      {box(5, 5, 0, 0), box(0, 0, 3, 3), false},  // no extent, corner outside
      {box(-3, -3, 4, 4), box(0, 0, 2, 2), true}, // negative corner reaching (0, 0)
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(describe(row.a) + " against " + describe(row.b));
    EXPECT_EQ(row.overlap, boxIntersectsBox(row.a, row.b));
    // The swapped call matters most for a box inside another or one without extent, where looking
    // for one box's corner in the other could succeed in one order and fail in the other.
    EXPECT_EQ(row.overlap, boxIntersectsBox(row.b, row.a));
  }
}

TEST(GeometryTest, CircleIntersectsBoxTestsOnlyTheCornersStrictly) {
  struct Row {
    const char *name;
    Circle circle;
    Box box;
    bool touches;
  };
  // Only distances to the four corners count, and they must be smaller than the radius. From (5,
  // 0) the nearest corner (2, 0) is 3 away, so radius 3 fails and 3.5 succeeds; from (3, 3) the
  // corner (2, 2) is about 1.41 away, within 1.5. The circle at (5, -1) covers part of an edge,
  // yet its nearest corners are about 5.1 away, so the answer is false.
  const std::vector<Row> rows = {
      {"centred on a corner", Circle(Position(0, 0), 1), box(0, 0, 2, 2), true},
      {"radius equal to the nearest corner", Circle(Position(5, 0), 3), box(0, 0, 2, 2), false},
      {"radius beyond the nearest corner", Circle(Position(5, 0), 3.5f), box(0, 0, 2, 2), true},
      {"far corner reached", Circle(Position(3, 3), 1.5f), box(0, 0, 2, 2), true},
      {"wholly inside", Circle(Position(5, 5), 2), box(0, 0, 10, 10), false},
      {"across an edge between corners", Circle(Position(5, -1), 2), box(0, 0, 10, 10), false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.touches, circleIntersectsBox(row.circle, row.box));
  }
}

TEST(GeometryTest, LineIntersectsLineExceptWhenParallel) {
  struct Row {
    const char *name;
    Line a, b;
    bool crossing;
  };
  // Parallel segments give false even when they lie on top of each other, as the collinear pair
  // does from column 2 to 4. Otherwise end points count as part of the segment. In the last row
  // the lines would meet at (3, 0), which is two columns past the end of the first segment, so it
  // is no crossing.
  const std::vector<Row> rows = {
      {"crossing", line(0, 0, 2, 2), line(0, 2, 2, 0), true},
      {"collinear and overlapping", line(0, 0, 4, 0), line(2, 0, 6, 0), false},
      {"parallel", line(0, 0, 4, 0), line(0, 1, 4, 1), false},
      {"sharing an end point", line(0, 0, 2, 0), line(2, 0, 2, 2), true},
      {"end point on the other's middle", line(0, 0, 4, 0), line(2, 0, 2, 3), true},
      {"meeting beyond an end", line(0, 0, 1, 0), line(3, -1, 3, 1), false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.crossing, lineIntersectsLine(row.a, row.b));
    EXPECT_EQ(row.crossing, lineIntersectsLine(row.b, row.a));
  }
}

TEST(GeometryTest, LineIntersectsBoxThroughAnEdgeOrFromInside) {
  const Box square = box(0, 0, 4, 4);
  struct Row {
    const char *name;
    Line segment;
    bool touches;
  };
  // The first segment crosses none of the four edges, so testing edges alone would miss it; an end
  // point inside the box has to count as well. The last one runs along the line of the edge at row
  // 0 but starts at column 5, past the corner at 4.
  const std::vector<Row> rows = {
      {"wholly inside, touching no edge", line(1, 1, 2, 2), true},
      {"straight across", line(-1, 2, 5, 2), true},
      {"ending on a corner", line(-2, -2, 0, 0), true},
      {"outside", line(5, 5, 6, 8), false},
      {"on the top edge's line, beyond the box", line(5, 0, 8, 0), false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.touches, lineIntersectsBox(row.segment, square));
  }
}

TEST(GeometryTest, DistanceIsEuclidean) {
  struct Row {
    Position a, b;
    float expected;
  };
  // In the last row the difference is 120000 and its square 14400000000, far above the highest
  // 32-bit int, so the squares need a wider type.
  const std::vector<Row> rows = {
      {Position(0, 0), Position(3, 4), 5.0f},
      {Position(-3, -4), Position(0, 0), 5.0f},
      {Position(7, 7), Position(7, 7), 0.0f},
      {Position(0, 0), Position(1, 1), static_cast<float>(std::sqrt(2.0))},
      {Position(-60000, 0), Position(60000, 0), 120000.0f}, // squares beyond 32 bits
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(std::to_string(row.expected));
    EXPECT_FLOAT_EQ(row.expected, distance(row.a, row.b));
  }
}

const int INT_LOW = std::numeric_limits<int>::min();
const int INT_HIGH = std::numeric_limits<int>::max();

TEST(GeometryTest, FarEdgesAndDistancesBeyondAnIntNeitherOverflowNorWrapAround) {
  struct Row {
    const char *name;
    // Holding the call in a function delays it until the loop runs it, when the row's name is
    // already in the trace.
    std::function<bool()> test;
    bool expected;
  };
  // Far edges are sums that an int may not hold. In the first row -2000000000 - 300000000 is
  // -2300000000; wrapped to 32 bits it would become 1994967296, and the box would seem to stretch
  // across the origin.
  const std::vector<Row> rows = {
      {"a box left of the lowest int meets nothing near the origin",
       [] { return boxIntersectsBox(box(-2000000000, 0, -300000000, 1), box(0, 0, 1, 1)); }, false},
      {"a box of negative extent at the lowest int",
       [] { return boxIntersectsBox(box(INT_LOW, 0, -1, 1), box(5, 0, 1, 1)); }, false},
      {"a box reaching past the highest int meets the last column",
       [] { return boxIntersectsBox(box(INT_HIGH - 1, 0, 10, 1), box(INT_HIGH, 0, 1, 1)); }, true},
      {"a box of the widest extents at the highest int misses the origin",
       [] {
         return boxIntersectsBox(box(INT_HIGH, INT_HIGH, INT_HIGH, INT_HIGH), box(0, 0, 1, 1));
       },
       false},
      {"the far edge past the highest int holds the last column",
       [] { return boxContainsPosition(box(INT_HIGH, 0, 5, 5), Position(INT_HIGH, 2)); }, true},
      {"the far edge below the lowest int holds nothing",
       [] { return boxContainsPosition(box(INT_LOW, 0, -5, 5), Position(0, 0)); }, false},
      {"a circle reached only by the corner past the highest int",
       [] {
         // The far corners lie at INT_HIGH - 10 + 11, one column past the highest int and one away
         // from the centre, within radius 2. The near corners are 10 away, so true can only come
         // from an unclamped, unwrapped sum.
         return circleIntersectsBox(Circle(Position(INT_HIGH, 0), 2), box(INT_HIGH - 10, 0, 11, 0));
       },
       true},
      {"a circle far from a box of the widest extents",
       [] { return circleIntersectsBox(Circle(Position(0, 0), 5), box(INT_LOW, INT_LOW, -1, -1)); },
       false},
      {"segments spanning every int cross at the origin",
       [] {
         return lineIntersectsLine(line(INT_LOW, 0, INT_HIGH, 0), line(0, INT_LOW, 0, INT_HIGH));
       },
       true},
      {"diagonals spanning every int cross",
       [] {
         // Each difference between ends is 4294967295, and a product of two of them is about
         // 1.8e19, more than a signed 64-bit integer can hold. Widening the coordinates to 64 bits
         // is therefore not enough for this row.
         return lineIntersectsLine(line(INT_LOW, INT_LOW, INT_HIGH, INT_HIGH),
                                   line(INT_LOW, INT_HIGH, INT_HIGH, INT_LOW));
       },
       true},
      {"a segment spanning every int crosses a box reaching past the highest",
       [] {
         return lineIntersectsBox(line(INT_LOW, 5, INT_HIGH, 5), box(INT_HIGH - 100, 0, 200, 10));
       },
       true},
      {"a short segment misses a box reaching below the lowest int",
       [] { return lineIntersectsBox(line(0, 5, 10, 5), box(INT_LOW, 0, -20, 10)); }, false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.expected, row.test());
  }
  // The cast comes before the subtraction, since INT_HIGH - INT_LOW does not fit an int.
  const double corner_to_corner = std::sqrt(2.0) * (static_cast<double>(INT_HIGH) - INT_LOW);
  EXPECT_FLOAT_EQ(static_cast<float>(corner_to_corner),
                  distance(Position(INT_LOW, INT_LOW), Position(INT_HIGH, INT_HIGH)));
}

class GeometryWorldTest : public test::WorldTest {};

TEST_F(GeometryWorldTest, WorldBoxMovesTheObjectBoxByItsPositionOrAGivenOne) {
  // A new object joins the world as it is constructed, and the world deletes it when it shuts
  // down, so the test has no delete of its own.
  Object *object = new Object;
  object->setBox(box(-2, -1, 5, 3));
  object->setPosition(Position(10, 10));

  // The box corner is an offset from the position: (10 - 2, 10 - 1) gives (8, 9), and the extents
  // stay as they are. A position passed in replaces the object's own for that call, so (3, 3)
  // gives (1, 2).
  EXPECT_EQ(box(8, 9, 5, 3), getWorldBox(object));
  EXPECT_EQ(box(-2, -1, 5, 3), getWorldBox(object, Position(0, 0)));
  EXPECT_EQ(box(1, 2, 5, 3), getWorldBox(object, Position(3, 3)));
}

TEST_F(GeometryWorldTest, ViewAndWorldPositionsConvertThroughTheViewCorner) {
  world().setView(box(30, 5, test::VIEW_COLUMNS, test::VIEW_ROWS));

  // Going to the world adds the view corner, 1 + 30 and 2 + 5; going back subtracts it, so the
  // world's origin comes out negative.
  EXPECT_EQ(Position(31, 7), viewToWorld(Position(1, 2)));
  EXPECT_EQ(Position(1, 2), worldToView(Position(31, 7)));
  EXPECT_EQ(Position(-30, -5), worldToView(Position(0, 0)));
}

TEST_F(GeometryWorldTest, PlacesBeyondAnIntStopAtItsLimits) {
  Object *object = new Object;
  object->setBox(box(-2, 3, 5, 3));
  world().setView(box(INT_HIGH - 1, INT_LOW + 1, test::VIEW_COLUMNS, test::VIEW_ROWS));

  // Each coordinate is limited by itself. INT_HIGH - 2 fits and stays exact, while INT_HIGH + 3
  // stops at INT_HIGH; at the low end it is the column that stops and the row that stays exact.
  // The extents are not shortened.
  EXPECT_EQ(box(INT_HIGH - 2, INT_HIGH, 5, 3), getWorldBox(object, Position(INT_HIGH, INT_HIGH)));
  EXPECT_EQ(box(INT_LOW, INT_LOW + 3, 5, 3), getWorldBox(object, Position(INT_LOW, INT_LOW)));
  EXPECT_EQ(Position(INT_HIGH, INT_LOW), viewToWorld(Position(5, -5)));
  // Subtracting the corner passes both limits: -5 - (INT_HIGH - 1) is -2147483651, below the
  // lowest int, and 5 - (INT_LOW + 1) is 2147483652, above the highest.
  EXPECT_EQ(Position(INT_LOW, INT_HIGH), worldToView(Position(-5, 5)));
}

} // namespace
} // namespace vn
