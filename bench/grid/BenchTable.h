#ifndef VN_BENCH_TABLE_H
#define VN_BENCH_TABLE_H

#include <functional>
#include <string>

namespace vn::bench {

/// Microseconds a call, ours and libtcod's, each the median of samples taken
/// in turns (ours, theirs, ours...), so that a change of load strikes both.
struct Timing {
  double ours;
  double theirs;
};

/// Times both calls: each sample repeats a call until it has taken 5 ms.
Timing timeSideBySide(const std::function<void()> &ours, const std::function<void()> &theirs);

/// A table's heading, with the machine's load average at the start.
void printHeading(const std::string &what);

/// One row: the case, both times and their ratio (ours over theirs), and a
/// note (what the two computed, when it differs).
void printRow(const std::string &name, const Timing &timing, const std::string &note = "");

} // namespace vn::bench

#endif
