#ifndef VN_GAME_MANAGER_H
#define VN_GAME_MANAGER_H

#include <cstdint>
#include <memory>

#include "vantrel/core/Manager.h"

namespace vn {

class Clock;
class Random;
class TimeSource;
class WorkGuess;

/// The engine's version, written in the log's start-up banner.
const double ENGINE_VERSION = 4.0;

/// Starts and stops the engine and runs the game loop.
class GameManager : public Manager {
public:
  /// The one game manager, made on first use.
  static GameManager &getInstance();

  /// True for STEP_EVENT only.
  bool isValid(std::string event_type) const override;

  /// Starts the engine: the log, the configuration, the graphics and input
  /// managers (unless headless), the resource and the world manager; then sizes
  /// the world's boundary and view to the window in cells and seeds the
  /// engine's random generator and the C library's with the configuration's
  /// seed (the clock's seconds for 0). -1 at the first manager that fails; those
  /// started before it keep running, so call shutDown then too.
  int startUp() override;

  /// Ends the game loop and stops the world, resource, input and graphics
  /// managers, then the log. A second call, as after the window was closed,
  /// does no harm.
  void shutDown() override;

  /// The game loop. Each iteration sleeps until the time its work is
  /// guessed to need is left of the frame (WorkGuess), reads the input,
  /// sends a step event, updates and draws the world, hands the drawing
  /// over, sleeps the rest of the frame time and shows the frame at its
  /// deadline; a frame whose work took longer than its guess is shown at
  /// once. With Config's read_input_early it reads the input at once
  /// instead, a whole frame before the picture is shown. Clears game over
  /// and the step count when it starts, so it may run more than once;
  /// returns at the top of the iteration after game over is set.
  void run();

  /// One iteration of the game loop, at once and without pacing: reads the
  /// input, sends a step event, updates and draws the world, shows the frame
  /// and counts the step. Lets a test, a replay or another host of the loop
  /// advance the game one frame at a time; game over does not stop it.
  void step();

  /// Set, run ends after the current iteration.
  ///@{
  void setGameOver(bool new_game_over = true);
  bool getGameOver() const;
  ///@}

  /// The length of one iteration in milliseconds, read from the configuration
  /// when run starts.
  int getFrameTime() const;

  /// The iterations completed in the current run; every log line shows it.
  int getStepCount() const;

  /// The engine's random generator, seeded at start-up: games draw from it,
  /// so that one seed plays the same game on every compiler and back-end
  /// (the C library's rand differs between them).
  Random &getRandom();

  /// Where the loop reads the time and sleeps; the system's unless a test
  /// substitutes its own. The source must outlive every run.
  void setTimeSource(TimeSource &new_time_source);

private:
  GameManager();
  ~GameManager() override;

  /// Starts the graphics and input managers (unless headless), the resource
  /// and the world manager; -1 at the first that fails.
  int startManagers() const;
  void sizeWorldToWindow() const;
  void seedRandomGenerator();

  /// Input, step event, world update and draw, the drawing handed over: the
  /// work of one iteration before it is shown, which run and step share.
  void prepareFrame();

  /// Sleeps until no more than `work_guess` is left of the frame after
  /// `clock`'s split, less `adjust_time`; returns the microseconds slept.
  int sleepBeforeWork(const Clock &clock, int adjust_time, const WorkGuess &work_guess);

  /// Sleeps what is left of the frame after `clock`'s split, less
  /// `adjust_time`; returns the next adjust time (the oversleep, if any).
  /// `slept` before the work is no part of the work that "Can't keep up!"
  /// weighs against the frame.
  int paceFrame(const Clock &clock, int adjust_time, int slept);

  /// Sleeps `sleep_time` microseconds before showing; returns the next
  /// adjust time.
  int sleepBeforeShowing(std::int64_t sleep_time);

  /// Shows a frame whose work outgrew its guess, leaving `sleep_time`
  /// microseconds of its frame (none, or less), when it is due; returns the
  /// next adjust time.
  int showAfterOutgrownGuess(std::int64_t sleep_time, int adjust_time);

  /// frame_time in microseconds.
  std::int64_t frameMicroseconds() const;

  bool game_over;
  /// Whether the display's beat ended the last sleep before showing.
  bool shown_on_beat;
  int frame_time;
  int step_count;
  TimeSource *time_source;
  /// Held apart, so that core's header does not include the grid's.
  std::unique_ptr<Random> random;
};

/// A signal handler that shuts the engine down and exits; the engine installs none.
void doShutDown(int signal);

} // namespace vn

#endif
