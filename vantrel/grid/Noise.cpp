#include "vantrel/grid/Noise.h"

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
  // The triangle of the skewed grid that holds the point, by its first corner.
  const float skew = (x + y) * SKEW;
  const int i = floorOf(x + skew);
  const int j = floorOf(y + skew);
  const float unskew = static_cast<float>(i + j) * UNSKEW;
  const float x0 = x - (static_cast<float>(i) - unskew);
  const float y0 = y - (static_cast<float>(j) - unskew);
  // The middle corner: one step along x, or along y, whichever is nearer.
  const int i1 = x0 > y0 ? 1 : 0;
  const int j1 = 1 - i1;
  const int row = i & 255;
  const int column = j & 255;
  return SCALE *
         (cornerPart(gradients[row + permutation[column]], x0, y0) +
          cornerPart(gradients[row + i1 + permutation[column + j1]],
                     x0 - static_cast<float>(i1) + UNSKEW, y0 - static_cast<float>(j1) + UNSKEW) +
          cornerPart(gradients[row + 1 + permutation[column + 1]], x0 - 1 + 2 * UNSKEW,
                     y0 - 1 + 2 * UNSKEW));
}

bool Noise::acceptsPoint(float x, float y, const char *operation) const {
  if (std::fabs(x) <= MAX_COORDINATE && std::fabs(y) <= MAX_COORDINATE) {
    return true;
  }
  LogManager::getInstance().writeLog(
      "Noise::%s(): point (%g, %g) refused, each coordinate must be finite and at most %g from 0",
      operation, static_cast<double>(x), static_cast<double>(y),
      static_cast<double>(MAX_COORDINATE));
  return false;
}

} // namespace vn
