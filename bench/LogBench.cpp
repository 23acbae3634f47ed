#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "vantrel/core/LogManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

const int LINES_PER_TURN = 200;
const char *const LINE = "%02d:%02d:%02d %4d WorldManager::update(): object %d moved to (%d, %d)";

/// One way of writing the log file: a stdio buffering mode, with or without
/// a flush after each line.
struct LogFile {
  std::FILE *file;
  bool flush_each_line;
  Seconds spent{};

  void writeLines() {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < LINES_PER_TURN; i++) {
      std::fprintf(file, LINE, 14, 3, 7, i, i, i % 80, i % 24);
      std::fputc('\n', file);
      if (flush_each_line) {
        std::fflush(file);
      }
    }
    spent += Clock::now() - start;
  }
};

std::FILE *openWithBuffering(const char *name, int mode) {
  std::FILE *file = std::fopen(name, "w");
  std::setvbuf(file, nullptr, mode, BUFSIZ);
  return file;
}

/// The cost of one log line written fully buffered (lost by a kill), line
/// buffered (a write per line, kept by any end) and fully buffered with a
/// flush per line (what setFlush(true) does), taking turns in one run; and
/// a line through LogManager::writeLog as it is set up.
void logLineByBuffering(benchmark::State &state) {
  LogFile full{openWithBuffering("bench-full.log", _IOFBF), false};
  LogFile line{openWithBuffering("bench-line.log", _IOLBF), false};
  LogFile flushed{openWithBuffering("bench-flushed.log", _IOFBF), true};
  vn::LogManager &log = vn::LogManager::getInstance();
  log.startUp();
  Seconds through_log{};
  for (auto _ : state) {
    full.writeLines();
    line.writeLines();
    flushed.writeLines();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < LINES_PER_TURN; i++) {
      log.writeLog("WorldManager::update(): object %d moved to (%d, %d)", i, i % 80, i % 24);
    }
    through_log += Clock::now() - start;
  }
  const double lines = static_cast<double>(state.iterations()) * LINES_PER_TURN;
  state.counters["full_us"] = 1e6 * full.spent.count() / lines;
  state.counters["line_us"] = 1e6 * line.spent.count() / lines;
  state.counters["flushed_us"] = 1e6 * flushed.spent.count() / lines;
  state.counters["line_over_full"] = line.spent / full.spent;
  state.counters["writeLog_us"] = 1e6 * through_log.count() / lines;
  log.shutDown();
  for (std::FILE *file : {full.file, line.file, flushed.file}) {
    std::fclose(file);
  }
}

} // namespace

BENCHMARK(logLineByBuffering)->Unit(benchmark::kMillisecond)->Iterations(200);
