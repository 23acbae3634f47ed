/*
 * Splits rows into bands and runs them on helper threads and the caller together. run publishes
 * the work under the mutex and raises round; the helpers and the caller then claim part numbers in
 * takeParts until none is left. The team holds one piece of work, so one run must end before
 * another begins.
 */
#include "vantrel/platform/paint/WorkerTeam.h"

#include <algorithm>

namespace vn {

namespace {
// Below this many pixels a band costs less to paint or copy than to hand to
// another thread.
const std::size_t PIXELS_PER_BAND = std::size_t{1} << 16;
} // namespace

WorkerTeam::WorkerTeam(int helper_count) {
  for (int helper = 0; helper < helper_count; helper++) {
    helpers.emplace_back([this] { help(); });
  }
}

WorkerTeam::~WorkerTeam() {
  {
    // Set under the lock, so that a helper about to sleep cannot miss it.
    const std::lock_guard<std::mutex> lock(mutex);
    ending = true;
  }
  work_given.notify_all();
  for (std::thread &helper : helpers) {
    helper.join();
  }
}

int WorkerTeam::getSize() const {
  return static_cast<int>(helpers.size()) + 1;
}

int WorkerTeam::helpersForThisMachine() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return 0;
#else
  const int MOST_HELPERS = 7;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // An unknown core count is reported as 0 and ends as no helpers; 4 cores give 3.
  return std::clamp(cores - 1, 0, MOST_HELPERS);
#endif
}

void WorkerTeam::run(int part_count, const std::function<void(int part)> &new_work) {
  std::unique_lock<std::mutex> lock(mutex);
  work = &new_work;
  parts = part_count;
  next_part = 0;
  round++;
  if (part_count > 1) {
    work_given.notify_all();
  }
  takeParts(lock);
  // The parts left run for a fraction of a millisecond: waiting asleep, the
  // caller would take as long again to wake.
  while (parts_running > 0) {
    // Helpers need the mutex to count their parts as done.
    lock.unlock();
    std::this_thread::yield();
    lock.lock();
  }
  // A helper that wakes late finds no part left and does not touch the pointer.
  work = nullptr;
}

void WorkerTeam::takeParts(std::unique_lock<std::mutex> &lock) {
  while (next_part < parts) {
    const int part = next_part++;
    parts_running++;
    lock.unlock();
    (*work)(part);
    lock.lock();
    parts_running--;
  }
}

void WorkerTeam::help() {
  unsigned long rounds_seen = 0;
  std::unique_lock<std::mutex> lock(mutex);
  for (;;) {
    // Comparing rounds also catches work given while this helper was busy.
    work_given.wait(lock, [&] { return ending || round != rounds_seen; });
    if (ending) {
      return;
    }
    rounds_seen = round;
    takeParts(lock);
  }
}

void shareRows(WorkerTeam *team, int top, int bottom, std::size_t pixel_count,
               const std::function<void(int band_top, int band_bottom)> &work) {
  const std::size_t most = team == nullptr ? 1 : static_cast<std::size_t>(team->getSize());
  // 200 000 pixels make 3 bands if team and rows allow. A null team gives 1, so it is not
  // dereferenced below.
  const int bands = static_cast<int>(
      std::clamp(pixel_count / PIXELS_PER_BAND, std::size_t{1},
                 std::min(most, static_cast<std::size_t>(std::max(bottom - top, 1)))));
  const auto bandEdge = [top, bottom, bands](int band) {
    // Neighbours share an edge, leaving no gap: 100 rows in 3 bands split at 33 and 66.
    return top + static_cast<int>(static_cast<long long>(bottom - top) * band / bands);
  };
  if (bands == 1) {
    work(top, bottom);
    return;
  }
  team->run(bands, [&](int band) { work(bandEdge(band), bandEdge(band + 1)); });
}

} // namespace vn
