#ifndef VN_RANDOM_H
#define VN_RANDOM_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vn {

/// A small, fast generator of random numbers (PCG32: 64 bits of state, 32 bits
/// a draw) whose sequence from a seed is the same on every compiler, standard
/// library and back-end. Every range is reduced here, without std::
/// distributions, whose results differ between standard libraries; ranges are
/// unbiased. Cheap to copy: a copy draws the same numbers as its original.
class Random {
public:
  /// Starts the sequence of `seed` in `stream`: each of the 2^63 streams is a
  /// sequence of its own, so that, say, a map and a fight seeded alike differ.
  explicit Random(std::uint64_t seed = 0, std::uint64_t stream = 0);

  /// Starts the sequence of `seed` in `stream` again, as a new generator would.
  void seed(std::uint64_t seed, std::uint64_t stream = 0);

  /// The next 32 random bits.
  std::uint32_t next();

  /// A whole number from 0 to `bound` - 1, each equally likely; 0 for a
  /// bound of 0, without drawing.
  std::uint32_t below(std::uint32_t bound);

  /// A whole number from `low` to `high`, both included, each equally likely;
  /// the bounds may come in either order.
  int range(int low, int high);

  /// A real number from 0 (included) to 1 (excluded), 53 random bits.
  double real();

  /// A real number from `low` (included) towards `high` (excluded).
  double real(double low, double high);

  /// An index of `weights`, each with the probability of its weight in their
  /// sum; a weight of 0 is never chosen. Refused (-1 and a log line) when the
  /// weights are empty, all 0, or one is negative or not finite.
  int choose(const std::vector<double> &weights);

  /// Puts `items` (a vector, a string, an array) in a random order, each
  /// order equally likely (Fisher and Yates).
  template <typename Items> void shuffle(Items &items) {
    for (std::size_t i = items.size(); i > 1; i--) {
      std::swap(items[i - 1], items[below(static_cast<std::uint32_t>(i))]);
    }
  }

private:
  std::uint64_t state;
  std::uint64_t increment; ///< odd; names the stream
};

} // namespace vn

#endif
