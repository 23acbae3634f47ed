#ifndef VN_NOISE_H
#define VN_NOISE_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace vn {

class Random;

/// Smooth 2-D noise for terrain (simplex noise): values from -1 to 1 that
/// change little between nearby points and look alike at every place, one
/// pattern for each generator it is seeded from. Computed in float with
/// additions and products alone, so a seed gives the same values on every
/// compiler and back-end.
class Noise {
public:
  /// Beyond this distance from 0 a float has too few fractional bits to
  /// place a point within its cell; coordinates up to it are taken.
  static constexpr float MAX_COORDINATE = 1 << 22;

  /// The most octaves that octaves() adds up.
  static constexpr int MAX_OCTAVES = 32;

  /// Draws the noise's pattern from `random`.
  explicit Noise(Random &random);

  /// A corner's direction of steepest rise.
  struct Gradient {
    float x; ///< its part along x
    float y; ///< its part along y
  };

  /// The noise at (x, y), from -1 to 1; 1 apart is about the size of a
  /// feature. A coordinate that is not finite or beyond MAX_COORDINATE gives
  /// 0, with a log line.
  float at(float x, float y) const;

  /// The noise at `count` points at once, (xs[k], ys[k]) into values[k]:
  /// the values at() gives, bit for bit, computed several points together
  /// (in less time a point). A point refused gives 0; one log line
  /// tells how many were refused and the first of them.
  void at(const float *xs, const float *ys, float *values, std::size_t count) const;

  /// Fractal noise: `octaves` layers of the noise added up, each `lacunarity`
  /// times finer than the one before and `gain` times as strong, scaled back
  /// to -1 to 1. Octave counts from 1 to MAX_OCTAVES, a lacunarity and a gain
  /// finite and above 0 are taken; otherwise 0, with a log line.
  float octaves(float x, float y, int octaves, float lacunarity = 2.0f, float gain = 0.5f) const;

private:
  /// Where the gradients of a square's four corners on the skewed grid stand
  /// in `gradients`: the first corner's at `first` and the next along x just
  /// after it, the next along y at `above` and the last just after it.
  struct SquareIndices {
    int first;
    int above;
  };

  /// How many points the many-points at() computes together.
  static constexpr int BLOCK = 64;

  float simplex(float x, float y) const;
  /// The corners of the square whose first corner is (i, j).
  SquareIndices squareAt(int i, int j) const;
  /// The noise at BLOCK points; the count of those refused, whose value is 0.
  int simplexBlock(const float *xs, const float *ys, float *values) const;
  void logRefused(const float *xs, const float *ys, std::size_t count, std::size_t refused) const;
  bool acceptsPoint(float x, float y, const char *operation) const;

  /// A permutation of 0 to 255, twice over, so that sums of two entries
  /// index it without wrapping.
  std::array<std::uint8_t, 512> permutation;
  /// The gradient of each corner, by the row's entry plus the column's: one
  /// of 12 directions, by permutation's entry modulo 12, taken ahead.
  std::array<Gradient, 512> gradients;
};

} // namespace vn

#endif
