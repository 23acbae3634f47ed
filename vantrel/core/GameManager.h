#ifndef VN_GAME_MANAGER_H
#define VN_GAME_MANAGER_H

#include "vantrel/core/Manager.h"

namespace vn {

class Clock;
class TimeSource;

const double ENGINE_VERSION = 4.0;

/// Starts and stops the engine and runs the game loop.
class GameManager : public Manager {
public:
  static GameManager &getInstance();

  bool isValid(std::string event_type) const override;
  int startUp() override;
  void shutDown() override;

  /// The game loop; returns at the top of the iteration after game over.
  void run();

  void setGameOver(bool new_game_over = true);
  bool getGameOver() const;
  int getFrameTime() const;
  int getStepCount() const;

  /// Where the loop reads the time and sleeps; the system's unless a test
  /// substitutes its own. The source must outlive every run.
  void setTimeSource(TimeSource &new_time_source);

private:
  GameManager();

  /// Starts the graphics and input managers (unless headless), the resource
  /// and the world manager; -1 at the first that fails.
  int startManagers() const;
  void sizeWorldToWindow() const;
  void seedRandomGenerator() const;

  /// Sleeps what is left of the frame after `clock`'s split, less
  /// `adjust_time`; returns the next adjust time (the oversleep, if any).
  int paceFrame(const Clock &clock, int adjust_time);

  bool game_over;
  int frame_time;
  int step_count;
  TimeSource *time_source;
};

/// A signal handler that shuts the engine down and exits; the engine installs none.
void doShutDown(int signal);

} // namespace vn

#endif
