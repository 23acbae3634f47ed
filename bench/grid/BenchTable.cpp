/*
 * Times two calls against each other and prints the results as table rows. Each call first gets
 * its own repeat count, enough to fill a sample, then the two are sampled alternately and their
 * medians per call make the Timing that a row shows. Heading and rows line up only while their
 * format strings keep the same column widths.
 */
#include "BenchTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

namespace vn::bench {

namespace {

const int SAMPLES = 9;
const double SAMPLE_MICROSECONDS = 5000;

double microsecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

/// How many calls fill a sample, found by doubling.
long callsPerSample(const std::function<void()> &call) {
  for (long calls = 1;; calls *= 2) {
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < calls; i++) {
      call();
    }
    const double elapsed = microsecondsSince(start);
    if (elapsed >= SAMPLE_MICROSECONDS / 4) {
      // Scales the count up to a full sample: 1024 calls in 2000 us give 1024 * 5000 / 2000 =
      // 2560. A single call of 8000 us would give 0, which the maximum raises to 1, so sampling
      // never divides by zero.
      return std::max(1L, static_cast<long>(calls * SAMPLE_MICROSECONDS / elapsed));
    }
  }
}

double sampleMicroseconds(const std::function<void()> &call, long calls) {
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < calls; i++) {
    call();
  }
  return microsecondsSince(start) / static_cast<double>(calls);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // Nine samples give index 4, the true middle; an even count would give the upper of the middle
  // two. The values must not be empty.
  return values[values.size() / 2];
}

std::string loadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one_minute;
  file >> one_minute;
  // The string stays empty where the file can't be read.
  return one_minute.empty() ? "unknown" : one_minute;
}

} // namespace

Timing timeSideBySide(const std::function<void()> &ours, const std::function<void()> &theirs) {
  const long our_calls = callsPerSample(ours);
  const long their_calls = callsPerSample(theirs);
  std::vector<double> our_samples;
  std::vector<double> their_samples;
  for (int i = 0; i < SAMPLES; i++) {
    our_samples.push_back(sampleMicroseconds(ours, our_calls));
    their_samples.push_back(sampleMicroseconds(theirs, their_calls));
  }
  return Timing{median(our_samples), median(their_samples)};
}

void printHeading(const std::string &what) {
  std::printf("\n%s (load average %s)\n", what.c_str(), loadAverage().c_str());
  std::printf("%-34s %12s %12s %7s\n", "case", "Vantrel us", "libtcod us", "ratio");
}

void printRow(const std::string &name, const Timing &timing, const std::string &note) {
  std::printf("%-34s %12.2f %12.2f %7.2f  %s\n", name.c_str(), timing.ours, timing.theirs,
              timing.ours / timing.theirs, note.c_str());
  // Shows each row as soon as it is measured, even when the output is piped and buffered.
  std::fflush(stdout);
}

} // namespace vn::bench
