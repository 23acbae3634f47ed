/*
 * Tests the noise for range, smoothness, repeatability by seed, the mixing of octaves and the
 * refusal of bad input. A noise object takes its pattern from a random generator when built and is
 * then sampled through at(), octaves() or the at() that fills an array. The single-point at()
 * serves as the reference for the other two. Refusals give 0, which is also a possible noise
 * value, so the tests count log lines to tell them apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "GridLogFixture.h"
#include "vantrel/grid/Noise.h"
#include "vantrel/grid/Random.h"

namespace vn {
namespace {

using NoiseTest = test::GridLogFixture;

/// The noise of a seed at points spread over a stretch of the plane,
/// negative coordinates included.
std::vector<float> sampled(unsigned seed, int octaves) {
  Random random(seed);
  const Noise noise(random);
  std::vector<float> values;
  for (int y = -40; y < 40; y++) {
    for (int x = -40; x < 40; x++) {
      // The steps of 0.37 and 0.29 make the samples fall at varied places between whole
      // coordinates, from about -14.8 to 14.4 across and -11.6 to 11.3 down.
      const float px = static_cast<float>(x) * 0.37f;
      const float py = static_cast<float>(y) * 0.29f;
      values.push_back(octaves == 1 ? noise.at(px, py) : noise.octaves(px, py, octaves));
    }
  }
  return values;
}

TEST_F(NoiseTest, StaysWithinOneOfZeroAndSpreadsBothWays) {
  for (int octaves : {1, 5}) {
    const std::vector<float> values = sampled(3, octaves);
    float lowest = 0;
    float highest = 0;
    double sum = 0;
    for (float value : values) {
      ASSERT_GE(value, -1.0f);
      ASSERT_LE(value, 1.0f);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
      sum += value;
    }
    // Both extremes start from 0, so noise that leans to one side, or hardly moves, fails one of
    // these two checks.
    EXPECT_LT(lowest, -0.5f) << octaves;
    EXPECT_GT(highest, 0.5f) << octaves;
    EXPECT_NEAR(sum / static_cast<double>(values.size()), 0.0, 0.1) << octaves;
  }
}

TEST_F(NoiseTest, ChangesLittleBetweenNearbyPoints) {
  Random random(4);
  const Noise noise(random);
  float steepest = 0;
  for (int i = 0; i < 20000; i++) {
    const float x = static_cast<float>(random.real(-50, 50));
    const float y = static_cast<float>(random.real(-50, 50));
    // Steps of 0.01 are taken along x and y separately, so the bound of 0.1 below allows a slope
    // of 10 a unit.
    steepest = std::max({steepest, std::fabs(noise.at(x + 0.01f, y) - noise.at(x, y)),
                         std::fabs(noise.at(x, y + 0.01f) - noise.at(x, y))});
  }
  // Simplex noise's slope stays within a few units a unit; a seam between
  // cells would show as a jump.
  EXPECT_LT(steepest, 0.1f);
  // Constant noise would pass the upper bound; this rules it out.
  EXPECT_GT(steepest, 0.0f);
}

TEST_F(NoiseTest, TheSameSeedGivesTheSamePatternAndAnotherSeedAnother) {
  EXPECT_EQ(sampled(7, 1), sampled(7, 1));
  EXPECT_EQ(sampled(7, 4), sampled(7, 4));
  EXPECT_NE(sampled(7, 1), sampled(8, 1));
}

TEST_F(NoiseTest, OneOctaveIsTheNoiseAndMoreAddFinerDetail) {
  Random random(5);
  const Noise noise(random);
  for (float x = -3; x < 3; x += 0.45f) {
    EXPECT_EQ(noise.octaves(x, 1.5f, 1), noise.at(x, 1.5f));
    const float two = noise.octaves(x, 1.5f, 2, 2.0f, 0.5f);
    // The second octave samples at twice the coordinates, (2x, 3), with weight 0.5. Dividing by
    // the sum of the weights, 1 + 0.5, keeps the result within -1 and 1.
    EXPECT_FLOAT_EQ(two, (noise.at(x, 1.5f) + 0.5f * noise.at(2 * x, 3.0f)) / 1.5f);
  }
}

TEST_F(NoiseTest, RefusesPointsAndOctavesOutOfRangeWithALogLine) {
  Random random(6);
  const Noise noise(random);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(noise.at(nan, 0), 0.0f);
  EXPECT_EQ(noise.at(0, infinity), 0.0f);
  EXPECT_EQ(noise.at(1e7f, 0), 0.0f);
  EXPECT_EQ(noise.octaves(1, 1, 0), 0.0f);
  EXPECT_EQ(noise.octaves(1, 1, Noise::MAX_OCTAVES + 1), 0.0f);
  EXPECT_EQ(noise.octaves(1, 1, 3, 0.0f), 0.0f);
  EXPECT_EQ(noise.octaves(1, 1, 3, 2.0f, nan), 0.0f);
  // The finest octave leaves the plane that the noise covers.
  EXPECT_EQ(noise.octaves(1e6f, 0, 8), 0.0f);
  noise.at(-Noise::MAX_COORDINATE, Noise::MAX_COORDINATE); // the farthest point taken, unlogged
  const std::vector<std::string> lines = test::logLines();
  ASSERT_EQ(lines.size(), 8U);
  EXPECT_EQ(lines[0], "Noise::at(): point (nan, 0) refused, each coordinate must be finite "
                      "and at most 4.1943e+06 from 0");
  EXPECT_EQ(lines[3], "Noise::octaves(): 0 octaves, lacunarity 2 and gain 0.5 refused: the "
                      "octaves must be from 1 to 32, the others finite and above 0");
  EXPECT_EQ(lines[7].rfind("Noise::octaves(): point (", 0), 0U);
}

/// Whether two floats have the same bits (zero's sign included).
bool sameBits(float a, float b) {
  // Comparing with == would call 0 and -0 equal and hide a difference in sign.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(NoiseTest, ManyPointsAtOnceGiveEachPointsValueBitForBit) {
  Random random(9);
  const Noise noise(random);
  // Counts around the block computed together; points near 0 (where values
  // of 0 have a sign), far out, negative, and some exactly on grid lines.
  for (std::size_t count : {0, 1, 63, 64, 65, 200, 1000}) {
    std::vector<float> xs;
    std::vector<float> ys;
    for (std::size_t k = 0; k < count; k++) {
      const double reach = k % 3 == 0 ? 2.0 : k % 3 == 1 ? 300.0 : Noise::MAX_COORDINATE;
      // Every seventh point has a whole x from -5 to 5, while its y still follows the reach. As 3
      // and 7 share no factor, such points meet all three reaches.
      xs.push_back(k % 7 == 0 ? static_cast<float>(random.range(-5, 5))
                              : static_cast<float>(random.real(-reach, reach)));
      ys.push_back(static_cast<float>(random.real(-reach, reach)));
    }
    // 5 lies outside the noise's range, so an element that the call leaves unwritten fails the
    // comparison.
    std::vector<float> values(count, 5.0f);
    noise.at(xs.data(), ys.data(), values.data(), count);
    for (std::size_t k = 0; k < count; k++) {
      ASSERT_TRUE(sameBits(values[k], noise.at(xs[k], ys[k])))
          << count << " points, point " << k << " (" << xs[k] << ", " << ys[k] << ")";
    }
  }
  EXPECT_TRUE(test::logLines().empty());
}

TEST_F(NoiseTest, TakesCoordinatesUpToTheLimitExactlyAndNoFurther) {
  Random random(11);
  const Noise noise(random);
  const float limit = Noise::MAX_COORDINATE;
  const float infinity = std::numeric_limits<float>::infinity();
  // The limit itself must pass and the very next float must fail, on both sides of 0. The smallest
  // denormal and -0 must pass too, and NaN is tried with its sign flipped.
  const struct {
    float coordinate;
    bool taken;
  } cases[] = {
      {limit, true},
      {-limit, true},
      {std::nextafter(limit, infinity), false},
      {-std::nextafter(limit, infinity), false},
      {-0.0f, true},
      {std::numeric_limits<float>::denorm_min(), true},
      {-std::numeric_limits<float>::max(), false},
      {-std::numeric_limits<float>::quiet_NaN(), false},
      {-infinity, false},
  };
  std::size_t refused = 0;
  for (const auto &test_case : cases) {
    noise.at(test_case.coordinate, 0.5f);
    noise.at(0.5f, test_case.coordinate);
    // The call for many points counts the refused ones in its log line.
    const float xs[2] = {test_case.coordinate, 0.5f};
    const float ys[2] = {0.5f, test_case.coordinate};
    float values[2];
    noise.at(xs, ys, values, 2);
    // A refused coordinate adds three lines: one for each single-point call and one for the pair
    // together. The log is not emptied between cases, so the count runs on, reaching 15 after the
    // five refused cases.
    refused += test_case.taken ? 0 : 3;
    EXPECT_EQ(test::logLines().size(), refused) << test_case.coordinate;
    if (!test_case.taken) {
      // The coordinate is x in one point and y in the other, so both points of the pair are
      // refused.
      EXPECT_NE(test::logLines().back().find("2 of 2 points refused"), std::string::npos)
          << test_case.coordinate;
    }
  }
}

TEST_F(NoiseTest, ManyPointsAtOnceRefuseEachPointOutOfRangeWithOneLogLine) {
  Random random(10);
  const Noise noise(random);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  std::vector<float> xs(100, 0.5f);
  std::vector<float> ys(100, 0.25f);
  // Refusals are placed at 3, in the first block of 64, at 64, the first point of the second, and
  // at 99, the very last. They must still share one log line, which quotes the point with the
  // lowest index.
  xs[3] = 1e7f;
  ys[64] = nan;
  xs[99] = -infinity;
  std::vector<float> values(100, 5.0f);
  noise.at(xs.data(), ys.data(), values.data(), values.size());
  for (std::size_t k = 0; k < values.size(); k++) {
    const bool refused = k == 3 || k == 64 || k == 99;
    // The neighbours of a refused point must keep their exact values, so one bad point may not
    // spoil its block.
    EXPECT_TRUE(sameBits(values[k], refused ? 0.0f : noise.at(0.5f, 0.25f))) << k;
  }
  const std::vector<std::string> lines = test::logLines();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0], "Noise::at(): 3 of 100 points refused, the first (1e+07, 0.25): each "
                      "coordinate must be finite and at most 4.1943e+06 from 0");
}

} // namespace
} // namespace vn
