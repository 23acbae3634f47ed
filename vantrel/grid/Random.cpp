#include "vantrel/grid/Random.h"

#include <cmath>

#include "vantrel/core/LogManager.h"

namespace vn {

namespace {

// PCG32's multiplier (O'Neill 2014).
const std::uint64_t MULTIPLIER = 6364136223846793005ULL;

// 2^-53 and 2^26: a real number from 53 bits taken from two draws.
const double REAL_UNIT = 1.0 / 9007199254740992.0;
const double HIGH_BITS_SCALE = 67108864.0;

bool refuseWeights(const char *why) {
  LogManager::getInstance().writeLog("Random::choose(): refused: %s", why);
  return false;
}

bool weightsAreUsable(const std::vector<double> &weights, double &total) {
  total = 0;
  for (double weight : weights) {
    if (!std::isfinite(weight) || weight < 0) {
      return refuseWeights("a weight is negative or not a finite number");
    }
    total += weight;
  }
  if (!std::isfinite(total)) {
    return refuseWeights("the weights' sum is beyond the largest number");
  }
  if (total <= 0) {
    return refuseWeights("no weight is above 0");
  }
  return true;
}

} // namespace

Random::Random(std::uint64_t seed, std::uint64_t stream) : state(0), increment(1) {
  this->seed(seed, stream);
}

void Random::seed(std::uint64_t seed, std::uint64_t stream) {
  // As PCG's own seeding: one step from 0, the seed added, one more step.
  state = 0;
  increment = (stream << 1) | 1;
  next();
  state += seed;
  next();
}

std::uint32_t Random::next() {
  const std::uint64_t old_state = state;
  state = old_state * MULTIPLIER + increment;
  const auto shifted = static_cast<std::uint32_t>(((old_state >> 18) ^ old_state) >> 27);
  const auto rotation = static_cast<std::uint32_t>(old_state >> 59);
  return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
}

std::uint32_t Random::below(std::uint32_t bound) {
  if (bound == 0) {
    return 0;
  }
  // Lemire's multiply-and-shift, rejecting the few low products that would
  // make some results likelier than others.
  std::uint64_t product = static_cast<std::uint64_t>(next()) * bound;
  auto low_bits = static_cast<std::uint32_t>(product);
  if (low_bits < bound) {
    const std::uint32_t threshold = (0U - bound) % bound;
    while (low_bits < threshold) {
      product = static_cast<std::uint64_t>(next()) * bound;
      low_bits = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int Random::range(int low, int high) {
  if (high < low) {
    std::swap(low, high);
  }
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
  const std::uint32_t offset = span > UINT32_MAX ? next() : below(static_cast<std::uint32_t>(span));
  return static_cast<int>(static_cast<std::int64_t>(low) + offset);
}

double Random::real() {
  const double high_bits = next() >> 5;
  const double low_bits = next() >> 6;
  return (high_bits * HIGH_BITS_SCALE + low_bits) * REAL_UNIT;
}

double Random::real(double low, double high) {
  const double value = low + (high - low) * real();
  // Rounding can reach `high` itself when the two are far apart.
  return value != high ? value : std::nextafter(high, low);
}

int Random::choose(const std::vector<double> &weights) {
  double total = 0;
  if (!weightsAreUsable(weights, total)) {
    return -1;
  }
  const double target = real() * total;
  double reached = 0;
  int last_positive = -1;
  for (std::size_t i = 0; i < weights.size(); i++) {
    if (weights[i] > 0) {
      reached += weights[i];
      last_positive = static_cast<int>(i);
      if (target < reached) {
        return last_positive;
      }
    }
  }
  // Rounding in the sum can leave the target just beyond the last weight.
  return last_positive;
}

} // namespace vn
