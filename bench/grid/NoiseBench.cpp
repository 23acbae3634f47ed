// Noise beside libtcod's TCOD_noise_get, both simplex noise in 2-D over the
// same 200 x 200 points, one octave and fractal noise of 4 octaves
// (TCOD_noise_get_fbm), a call a point; then one octave for all the points
// in one call each, from the same arrays of coordinates into an array of
// values (TCOD_noise_get_vectorized). Prints microseconds for all the points.

#include <string>
#include <vector>

#include <libtcod/mersenne.h>
#include <libtcod/noise.h>

#include "BenchTable.h"
#include "vantrel/grid/Noise.h"
#include "vantrel/grid/Random.h"

namespace {

const int SIDE = 200;
const float STEP = 0.07f;
const int OCTAVES = 4;

/// Adds up the noise at every point, so that none of it is left uncomputed.
template <typename Sample> float sumOver(Sample &&sample) {
  float sum = 0;
  for (int y = 0; y < SIDE; y++) {
    for (int x = 0; x < SIDE; x++) {
      sum += sample(static_cast<float>(x) * STEP, static_cast<float>(y) * STEP);
    }
  }
  return sum;
}

/// The points sumOver visits, in its order.
struct PointArrays {
  std::vector<float> xs;
  std::vector<float> ys;
};

PointArrays pointArrays() {
  PointArrays points;
  sumOver([&](float x, float y) {
    points.xs.push_back(x);
    points.ys.push_back(y);
    return 0.0f;
  });
  return points;
}

} // namespace

int main() {
  vn::Random random(2026);
  const vn::Noise noise(random);
  TCOD_Random *tcod_random = TCOD_random_new_from_seed(TCOD_RNG_MT, 2026);
  TCOD_Noise *tcod_noise =
      TCOD_noise_new(2, TCOD_NOISE_DEFAULT_HURST, TCOD_NOISE_DEFAULT_LACUNARITY, tcod_random);
  volatile float sink = 0;
  vn::bench::printHeading("Simplex noise (" + std::to_string(SIDE * SIDE) + " points a call)");
  const vn::bench::Timing one = vn::bench::timeSideBySide(
      [&] { sink = sumOver([&](float x, float y) { return noise.at(x, y); }); },
      [&] {
        sink = sumOver([&](float x, float y) {
          const float point[2] = {x, y};
          return TCOD_noise_get_ex(tcod_noise, point, TCOD_NOISE_SIMPLEX);
        });
      });
  vn::bench::printRow("one octave", one);
  const vn::bench::Timing fractal = vn::bench::timeSideBySide(
      [&] { sink = sumOver([&](float x, float y) { return noise.octaves(x, y, OCTAVES); }); },
      [&] {
        sink = sumOver([&](float x, float y) {
          const float point[2] = {x, y};
          return TCOD_noise_get_fbm_ex(tcod_noise, point, OCTAVES, TCOD_NOISE_SIMPLEX);
        });
      });
  vn::bench::printRow(std::to_string(OCTAVES) + " octaves", fractal);
  PointArrays points = pointArrays();
  std::vector<float> values(points.xs.size());
  const int count = static_cast<int>(values.size());
  const vn::bench::Timing many = vn::bench::timeSideBySide(
      [&] {
        noise.at(points.xs.data(), points.ys.data(), values.data(), values.size());
        sink = values.back();
      },
      [&] {
        TCOD_noise_get_vectorized(tcod_noise, TCOD_NOISE_SIMPLEX, count, points.xs.data(),
                                  points.ys.data(), nullptr, nullptr, values.data());
        sink = values.back();
      });
  vn::bench::printRow("one octave, all points in one call", many);
  TCOD_noise_delete(tcod_noise);
  TCOD_random_delete(tcod_random);
  return 0;
}
