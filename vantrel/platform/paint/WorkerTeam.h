#ifndef VN_PLATFORM_PAINT_WORKER_TEAM_H
#define VN_PLATFORM_PAINT_WORKER_TEAM_H

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vn {

/// Threads that share out the parts of one piece of work with the thread that
/// asks for it, as a full repaint's bands of the picture: the work's time
/// divides among the machine's cores. A team without helpers does every part
/// itself, as where the program cannot start threads (a page).
class WorkerTeam {
public:
  /// A team of the caller and `helpers` threads, started at once.
  explicit WorkerTeam(int helpers);
  /// Waits for the helpers to end.
  ~WorkerTeam();
  WorkerTeam(const WorkerTeam &) = delete;
  WorkerTeam &operator=(const WorkerTeam &) = delete;

  /// Calls `work` with each number from 0 to `parts` - 1, on the helpers and
  /// the calling thread, and returns when every call has returned. The calls
  /// must not touch what the others touch.
  void run(int parts, const std::function<void(int part)> &work);

  /// The threads that do the parts: the helpers and the caller.
  int getSize() const;

  /// Helpers worth starting here: one fewer than the cores, at most seven,
  /// none where threads cannot be started.
  static int helpersForThisMachine();

private:
  void help();
  /// Does parts until none is left; returns with the lock held.
  void takeParts(std::unique_lock<std::mutex> &lock);

  std::vector<std::thread> helpers;
  std::mutex mutex;
  std::condition_variable work_given;
  const std::function<void(int)> *work = nullptr;
  int parts = 0;
  int next_part = 0;
  int parts_running = 0;
  /// Counts the pieces of work given, so that a helper knows a new one.
  unsigned long round = 0;
  bool ending = false;
};

/// Calls `work(band_top, band_bottom)` for bands of the rows from `top` to
/// `bottom` that together hold `pixel_count` pixels, on `team` where it is
/// not null: as many bands as the team has threads, but fewer where a band
/// would be too small to be worth a thread of its own.
void shareRows(WorkerTeam *team, int top, int bottom, std::size_t pixel_count,
               const std::function<void(int band_top, int band_bottom)> &work);

} // namespace vn

#endif
