#include "vantrel/grid/Noise.h"

#include <algorithm>
#include <cmath>

#include "vantrel/core/LogManager.h"
#include "vantrel/grid/Random.h"

namespace vn {

namespace {

// The skew that turns the plane's triangles into squares and back:
// (sqrt(3) - 1) / 2 and (3 - sqrt(3)) / 6.
const float SKEW = 0.366025403784f;
const float UNSKEW = 0.211324865405f;

// Twelve gradient directions: the cube's edge midpoints seen from above.
const float GRADIENT_X[12] = {1, -1, 1, -1, 1, -1, 1, -1, 0, 0, 0, 0};
const float GRADIENT_Y[12] = {1, 1, -1, -1, 0, 0, 0, 0, 1, -1, 1, -1};

// Brings the sum of the three corners' parts to about -1 to 1.
const float SCALE = 70.0f;

/// What a corner adds at the point (dx, dy) from it: its gradient's slope,
/// fading to 0 at a distance of sqrt(1/2). The fading is kept above 0 as
/// (f + |f|) / 2, exact and without a branch: whether a corner is near enough
/// is a guess a processor often gets wrong.
float cornerPart(Noise::Gradient gradient, float dx, float dy) {
  const float reach = 0.5f - dx * dx - dy * dy;
  const float falloff = (reach + std::fabs(reach)) * 0.5f;
  const float squared = falloff * falloff;
  return squared * squared * (gradient.x * dx + gradient.y * dy);
}

int floorOf(float value) {
  const int truncated = static_cast<int>(value);
  return value < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

bool isTakenCoordinate(float coordinate) {
  return std::fabs(coordinate) <= Noise::MAX_COORDINATE;
}

/// Whether the noise takes the point: both coordinates tested, with no
/// branch between them, so that the many-points loop has none.
bool isTaken(float x, float y) {
  const int x_taken = isTakenCoordinate(x);
  const int y_taken = isTakenCoordinate(y);
  return (x_taken & y_taken) != 0;
}

/// The coordinate, or 0 for one refused, without a branch.
float takenOrZero(float coordinate) {
  return isTakenCoordinate(coordinate) ? coordinate : 0.0f;
}

/// A point on the skewed grid: the first corner (i, j) of the triangle that
/// holds it, its place (x0, y0) from that corner on the plane, and the step
/// along x (1 or 0) to the middle corner, one step along x or along y,
/// whichever is nearer. The step is found once, without a branch: which way
/// is nearer is a guess processors miss half the time.
struct SkewedPoint {
  int i;
  int j;
  float x0;
  float y0;
  int i1;
};

SkewedPoint skewedPointOf(float x, float y) {
  const float skew = (x + y) * SKEW;
  const int i = floorOf(x + skew);
  const int j = floorOf(y + skew);
  const float unskew = static_cast<float>(i + j) * UNSKEW;
  const float x0 = x - (static_cast<float>(i) - unskew);
  const float y0 = y - (static_cast<float>(j) - unskew);
  return SkewedPoint{i, j, x0, y0, x0 > y0 ? 1 : 0};
}

/// The noise at the point from the gradients of its triangle's corners.
float sumOfCorners(const Noise::Gradient &first, const Noise::Gradient &middle,
                   const Noise::Gradient &last, const SkewedPoint &point) {
  const float x0 = point.x0;
  const float y0 = point.y0;
  const float i1 = static_cast<float>(point.i1);
  const float j1 = static_cast<float>(1 - point.i1);
  return SCALE *
         (cornerPart(first, x0, y0) + cornerPart(middle, x0 - i1 + UNSKEW, y0 - j1 + UNSKEW) +
          cornerPart(last, x0 - 1 + 2 * UNSKEW, y0 - 1 + 2 * UNSKEW));
}

} // namespace

Noise::Noise(Random &random) : permutation(), gradients() {
  std::array<std::uint8_t, 256> order;
  for (int i = 0; i < 256; i++) {
    order[i] = static_cast<std::uint8_t>(i);
  }
  random.shuffle(order);
  for (int i = 0; i < 512; i++) {
    permutation[i] = order[i & 255];
  }
  for (int i = 0; i < 512; i++) {
    const int direction = permutation[i] % 12;
    gradients[i] = Gradient{GRADIENT_X[direction], GRADIENT_Y[direction]};
  }
}

float Noise::at(float x, float y) const {
  return acceptsPoint(x, y, "at") ? simplex(x, y) : 0.0f;
}

float Noise::octaves(float x, float y, int octaves, float lacunarity, float gain) const {
  if (octaves < 1 || octaves > MAX_OCTAVES || !std::isfinite(lacunarity) || lacunarity <= 0 ||
      !std::isfinite(gain) || gain <= 0) {
    LogManager::getInstance().writeLog(
        "Noise::octaves(): %d octaves, lacunarity %g and gain %g refused: the octaves must be "
        "from 1 to %d, the others finite and above 0",
        octaves, static_cast<double>(lacunarity), static_cast<double>(gain), MAX_OCTAVES);
    return 0.0f;
  }
  float sum = 0;
  float strength = 1;
  float strengths = 0;
  float frequency = 1;
  for (int octave = 0; octave < octaves; octave++) {
    if (!acceptsPoint(x * frequency, y * frequency, "octaves")) {
      return 0.0f;
    }
    sum += strength * simplex(x * frequency, y * frequency);
    strengths += strength;
    strength *= gain;
    frequency *= lacunarity;
  }
  return sum / strengths;
}

float Noise::simplex(float x, float y) const {
  const SkewedPoint point = skewedPointOf(x, y);
  const CornerIndices corners = cornersAt(point.i, point.j, point.i1);
  return sumOfCorners(gradients[corners.first], gradients[corners.middle], gradients[corners.last],
                      point);
}

Noise::CornerIndices Noise::cornersAt(int i, int j, int i1) const {
  const int j1 = 1 - i1;
  const int row = i & 255;
  const int column = j & 255;
  return CornerIndices{row + permutation[column], row + i1 + permutation[column + j1],
                       row + 1 + permutation[column + 1]};
}

void Noise::at(const float *xs, const float *ys, float *values, std::size_t count) const {
  std::size_t refused = 0;
  std::size_t done = 0;
  for (; done + BLOCK <= count; done += BLOCK) {
    refused += static_cast<std::size_t>(simplexBlock(xs + done, ys + done, values + done));
  }
  if (done < count) {
    // The last points, padded with points taken to make a whole block.
    float tail_xs[BLOCK] = {};
    float tail_ys[BLOCK] = {};
    float tail_values[BLOCK];
    std::copy(xs + done, xs + count, tail_xs);
    std::copy(ys + done, ys + count, tail_ys);
    refused += static_cast<std::size_t>(simplexBlock(tail_xs, tail_ys, tail_values));
    std::copy(tail_values, tail_values + (count - done), values + done);
  }
  if (refused > 0) {
    logRefused(xs, ys, count, refused);
  }
}

int Noise::simplexBlock(const float *xs, const float *ys, float *values) const {
  // Three passes over the block, each point's parts in arrays of their own,
  // so that the compiler computes the first and the last pass for several
  // points at once; only the middle one reads the tables, a point at a time.
  // A refused coordinate is computed as 0, and its point's value dropped.
  int refused = 0;
  int taken[BLOCK];
  int is[BLOCK];
  int js[BLOCK];
  float x0s[BLOCK];
  float y0s[BLOCK];
  int i1s[BLOCK];
  for (int k = 0; k < BLOCK; k++) {
    taken[k] = isTaken(xs[k], ys[k]);
    refused += 1 - taken[k];
    const SkewedPoint point = skewedPointOf(takenOrZero(xs[k]), takenOrZero(ys[k]));
    is[k] = point.i;
    js[k] = point.j;
    x0s[k] = point.x0;
    y0s[k] = point.y0;
    i1s[k] = point.i1;
  }
  float gradient_xs[3][BLOCK];
  float gradient_ys[3][BLOCK];
  for (int k = 0; k < BLOCK; k++) {
    const CornerIndices corners = cornersAt(is[k], js[k], i1s[k]);
    int corner = 0;
    for (int index : {corners.first, corners.middle, corners.last}) {
      gradient_xs[corner][k] = gradients[index].x;
      gradient_ys[corner][k] = gradients[index].y;
      corner++;
    }
  }
  for (int k = 0; k < BLOCK; k++) {
    const SkewedPoint point{is[k], js[k], x0s[k], y0s[k], i1s[k]};
    const float value = sumOfCorners(Gradient{gradient_xs[0][k], gradient_ys[0][k]},
                                     Gradient{gradient_xs[1][k], gradient_ys[1][k]},
                                     Gradient{gradient_xs[2][k], gradient_ys[2][k]}, point);
    values[k] = taken[k] != 0 ? value : 0.0f;
  }
  return refused;
}

void Noise::logRefused(const float *xs, const float *ys, std::size_t count,
                       std::size_t refused) const {
  std::size_t first = 0;
  while (isTaken(xs[first], ys[first])) {
    first++;
  }
  LogManager::getInstance().writeLog(
      "Noise::at(): %zu of %zu points refused, the first (%g, %g): each coordinate must be "
      "finite and at most %g from 0",
      refused, count, static_cast<double>(xs[first]), static_cast<double>(ys[first]),
      static_cast<double>(MAX_COORDINATE));
}

bool Noise::acceptsPoint(float x, float y, const char *operation) const {
  if (isTaken(x, y)) {
    return true;
  }
  LogManager::getInstance().writeLog(
      "Noise::%s(): point (%g, %g) refused, each coordinate must be finite and at most %g from 0",
      operation, static_cast<double>(x), static_cast<double>(y),
      static_cast<double>(MAX_COORDINATE));
  return false;
}

} // namespace vn
