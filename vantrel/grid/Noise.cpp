#include "vantrel/grid/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE__
#include <xmmintrin.h>
#endif

#include "vantrel/core/LogManager.h"
#include "vantrel/grid/Random.h"

// Where a program chooses between builds of a function at start-up (GNU/Linux
// on x86-64), GCC builds each entry point below twice: for processors with
// AVX, whose SSE4.1 rounds a float down in one instruction and whose
// three-operand forms spare copies, and for the others. Both do the same float
// operations in the same order, and neither fuses a product with a sum (AVX
// has no fused multiply-add), so their values are the same. (Clang would need
// the attribute in the header, on every declaration; it builds one.)
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__clang__)
#define VN_NOISE_FOR_EACH_PROCESSOR __attribute__((target_clones("avx", "default")))
#else
#define VN_NOISE_FOR_EACH_PROCESSOR
#endif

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

/// Four floats computed together: GCC and Clang make one vector instruction
/// of each operation on them (one a lane where the processor has no
/// vectors), and each lane goes through the float operations it would go
/// through alone, so that its values are the same bit for bit.
typedef float Lanes __attribute__((vector_size(16)));

/// The value where it is above 0, else +0, without a branch: whether a
/// corner is near enough to count is a guess a processor often gets wrong.
float positivePart(float value) {
  return value > 0.0f ? value : 0.0f;
}

/// The same a lane at a time. On x86 it is one instruction, `maxps` (which
/// gives its second operand, here +0, unless the first is above it): GCC
/// makes a comparison and a mask of the plain form, one step more on the
/// one-point noise's longest chain of dependent steps.
Lanes positivePart(Lanes values) {
#ifdef __SSE__
  return _mm_max_ps(values, Lanes{});
#else
  return values > 0.0f ? values : 0.0f;
#endif
}

/// What a corner adds at the point (dx, dy) from it, or several corners at
/// once in lanes: its gradient's slope, fading to 0 at a distance of
/// sqrt(1/2).
template <typename Number>
Number cornerPart(Number gradient_x, Number gradient_y, Number dx, Number dy) {
  const Number reach = 0.5f - dx * dx - dy * dy;
  const Number falloff = positivePart(reach);
  const Number squared = falloff * falloff;
  return squared * squared * (gradient_x * dx + gradient_y * dy);
}

/// The point's place along one axis from a corner of its triangle (or from
/// several in lanes): its place from the first corner, less the corner's
/// steps from the first along that axis, plus the unskew those steps bring.
template <typename Number> Number placeFromCorner(Number from_first, Number steps, Number unskew) {
  return from_first - steps + unskew;
}

/// The noise from the parts of the triangle's three corners.
float noiseOfParts(float first, float middle, float last) {
  return SCALE * (first + middle + last);
}

/// The bits of a float's magnitude, its sign left out: they order as the
/// magnitudes do, infinity above every finite float and NaN above infinity.
std::uint32_t magnitudeBitsOf(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits & 0x7fffffffu;
}

/// |coordinate| <= MAX_COORDINATE, NaN refused, compared as integers: the
/// one-point call then tests a point in the integer units, beside the
/// noise's float work rather than in its way.
bool isTakenCoordinate(float coordinate) {
  return magnitudeBitsOf(coordinate) <= magnitudeBitsOf(Noise::MAX_COORDINATE);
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

/// The floors are taken as floats, one instruction where the processor
/// rounds down; their sum is exact (each is below 2 to the 23rd), the float
/// of the integers' sum.
SkewedPoint skewedPointOf(float x, float y) {
  const float skew = (x + y) * SKEW;
  const float fi = std::floor(x + skew);
  const float fj = std::floor(y + skew);
  const int i = static_cast<int>(fi);
  const int j = static_cast<int>(fj);
  const float unskew = (fi + fj) * UNSKEW;
  const float x0 = x - (fi - unskew);
  const float y0 = y - (fj - unskew);
  return SkewedPoint{i, j, x0, y0, x0 > y0 ? 1 : 0};
}

/// The noise at the point from the gradients of its triangle's corners.
float sumOfCorners(const Noise::Gradient &first, const Noise::Gradient &middle,
                   const Noise::Gradient &last, const SkewedPoint &point) {
  const float x0 = point.x0;
  const float y0 = point.y0;
  const float i1 = static_cast<float>(point.i1);
  const float j1 = static_cast<float>(1 - point.i1);
  return noiseOfParts(cornerPart(first.x, first.y, x0, y0),
                      cornerPart(middle.x, middle.y, placeFromCorner(x0, i1, UNSKEW),
                                 placeFromCorner(y0, j1, UNSKEW)),
                      cornerPart(last.x, last.y, placeFromCorner(x0, 1.0f, 2 * UNSKEW),
                                 placeFromCorner(y0, 1.0f, 2 * UNSKEW)));
}

// The four corners of the point's square on the skewed grid, one a lane: the
// first, one step along x, one along y, and the last (one along each). The
// first corner's unskew is -0, which leaves its place exactly as it is.
const Lanes SQUARE_STEPS_X = {0, 1, 0, 1};
const Lanes SQUARE_STEPS_Y = {0, 0, 1, 1};
const Lanes SQUARE_UNSKEWS = {-0.0f, UNSKEW, UNSKEW, 2 * UNSKEW};

/// The noise at the point from the gradients of its square's four corners,
/// `lower` the first corner's and the next along x, `upper` those along y
/// and the last. All four parts are computed at once, the triangle's middle
/// corner (the one along x or the one along y) chosen only among the parts,
/// so that nothing before waits for the choice.
float sumOfSquareCorners(const Noise::Gradient *lower, const Noise::Gradient *upper,
                         const SkewedPoint &point) {
  Lanes lower_pair;
  Lanes upper_pair;
  std::memcpy(&lower_pair, lower, sizeof lower_pair);
  std::memcpy(&upper_pair, upper, sizeof upper_pair);
  const Lanes gradient_xs = __builtin_shufflevector(lower_pair, upper_pair, 0, 2, 4, 6);
  const Lanes gradient_ys = __builtin_shufflevector(lower_pair, upper_pair, 1, 3, 5, 7);
  const Lanes x0s = {point.x0, point.x0, point.x0, point.x0};
  const Lanes y0s = {point.y0, point.y0, point.y0, point.y0};
  const Lanes parts =
      cornerPart(gradient_xs, gradient_ys, placeFromCorner(x0s, SQUARE_STEPS_X, SQUARE_UNSKEWS),
                 placeFromCorner(y0s, SQUARE_STEPS_Y, SQUARE_UNSKEWS));
  // The middle corner's part: the one along x where the middle corner is
  // along x, else the one along y, by a mask rather than a branch.
  const Lanes along_x = __builtin_shufflevector(parts, parts, 1, 1, 1, 1);
  const Lanes along_y = __builtin_shufflevector(parts, parts, 2, 2, 2, 2);
  const Lanes chosen = x0s > y0s ? along_x : along_y;
  return noiseOfParts(parts[0], chosen[0], parts[3]);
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

VN_NOISE_FOR_EACH_PROCESSOR float Noise::at(float x, float y) const {
  return acceptsPoint(x, y, "at") ? simplex(x, y) : 0.0f;
}

VN_NOISE_FOR_EACH_PROCESSOR float Noise::octaves(float x, float y, int octaves, float lacunarity,
                                                 float gain) const {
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

// Inlined into each build of its callers, so that each computes it with its
// own instructions.
[[gnu::always_inline]] inline float Noise::simplex(float x, float y) const {
  const SkewedPoint point = skewedPointOf(x, y);
  const SquareIndices square = squareAt(point.i, point.j);
  return sumOfSquareCorners(&gradients[square.first], &gradients[square.above], point);
}

Noise::SquareIndices Noise::squareAt(int i, int j) const {
  const int row = i & 255;
  const int column = j & 255;
  return SquareIndices{row + permutation[column], row + permutation[column + 1]};
}

VN_NOISE_FOR_EACH_PROCESSOR int Noise::simplexBlock(const float *xs, const float *ys,
                                                    float *values) const {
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
    const SquareIndices square = squareAt(is[k], js[k]);
    // The middle corner, along x (the first's next) or along y (above), by
    // a product rather than a choice, which keeps the loop's work the same
    // for every point.
    const int middle = square.above + i1s[k] * (square.first + 1 - square.above);
    int corner = 0;
    for (int index : {square.first, middle, square.above + 1}) {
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
