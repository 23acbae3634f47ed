#include "vantrel/core/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "vantrel/core/Clock.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/core/TimeSource.h"
#include "vantrel/core/WorkGuess.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/grid/Random.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/platform/SystemClock.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/world/Box.h"
#include "vantrel/world/WorldManager.h"

namespace vn {

namespace {

const int TIMER_PERIOD_MILLISECONDS = 1;
const int MICROSECONDS_PER_MILLISECOND = 1000;
const char *const BANNER_RULE = "****************************************************";

// Gives 0 or -1, so that calls can be chained with ||, where the first failure keeps the later
// managers from being started.
int startManager(Manager &manager, const char *failure, const char *success) {
  LogManager &log = LogManager::getInstance();
  if (manager.startUp() != 0) {
    log.writeLog("%s", failure);
    return -1;
  }
  log.writeLog(LOG_PROGRESS, "%s", success);
  return 0;
}

void stopManager(Manager &manager, const char *stopped) {
  manager.shutDown();
  LogManager::getInstance().writeLog(LOG_PROGRESS, "%s", stopped);
}

} // namespace

GameManager::GameManager()
    : game_over(false), shown_on_beat(false), frame_time(0), step_count(0),
      time_source(&TimeSource::system()), random(std::make_unique<Random>()) {
  setType("GameManager");
}

GameManager::~GameManager() = default;

GameManager &GameManager::getInstance() {
  static GameManager instance;
  return instance;
}

// Accepts step events alone, the kind prepareFrame sends through onEvent.
bool GameManager::isValid(std::string event_type) const {
  return event_type == STEP_EVENT;
}

// The order matters: the log comes first because the later steps write to it, the configuration
// before the managers because startManagers reads the headless setting, and the managers before
// the world is sized because the size comes from the graphics manager. A failing manager ends the
// start-up with -1.
int GameManager::startUp() {
  LogManager &log = LogManager::getInstance();
  if (log.startUp() != 0) {
    log.writeLog("Error starting LogManager!");
    return -1;
  }
  log.writeLog("%s", BANNER_RULE);
  log.writeLog("** Vantrel version %.1f **", ENGINE_VERSION);
  log.writeLog(LOG_PROGRESS, "Log Manager started.");

  loadConfig(readConfig());
  Config::getInstance().writeToLog();

  if (startManagers() != 0) {
    return -1;
  }
  sizeWorldToWindow();
  seedRandomGenerator();
  // A refusal is only logged; start-up goes on without the finer timer.
  if (beginTimerPeriod(TIMER_PERIOD_MILLISECONDS) == TIMER_PERIOD_REFUSED) {
    log.writeLog(LOG_PROGRESS,
                 "GameManager()::startUp(): Warning!  timeBeginPeriod() cannot accept 1 msec.");
  }

  setGameOver(false);
  Manager::startUp();
  log.writeLog(LOG_DETAIL, "GameManager::startUp(): successfully started.");
  return 0;
}

int GameManager::startManagers() const {
  if (Config::getInstance().getHeadless()) {
    LogManager::getInstance().writeLog(LOG_PROGRESS, "Headless mode enabled:");
    LogManager::getInstance().writeLog(LOG_PROGRESS,
                                       "--> Not starting GraphicsManager or InputManager.");
  } else if (startManager(GraphicsManager::getInstance(), "Error starting graphics manager!",
                          "Graphics manager started.") != 0 ||
             startManager(InputManager::getInstance(), "Error starting input manager!",
                          "Input manager started") != 0) {
    return -1;
  }
  if (startManager(ResourceManager::getInstance(), "Error starting resource manager!",
                   "Resource manager started.") != 0 ||
      startManager(WorldManager::getInstance(), "Error starting world manager!",
                   "World manager started.") != 0) {
    return -1;
  }
  return 0;
}

void GameManager::sizeWorldToWindow() const {
  // Headless, the graphics manager reports 0 x 0 and the world is an empty box.
  const GraphicsManager &graphics = GraphicsManager::getInstance();
  // A window of 80 by 24 cells gives a box of that size at (0, 0). Boundary and view start out
  // equal, so the whole world is in view until a game changes one of them.
  Box window(Position(0, 0), graphics.getHorizontalChars(), graphics.getVerticalChars());
  WorldManager::getInstance().setBoundary(window);
  WorldManager::getInstance().setView(window);
}

void GameManager::seedRandomGenerator() {
  int seed = Config::getInstance().getRandomSeed();
  if (seed == 0) {
    seed = static_cast<int>(std::time(nullptr));
  }
  LogManager::getInstance().writeLog(LOG_TRACE, "GameManager()::startUp(): seed is %d", seed);
  std::srand(static_cast<unsigned int>(seed));
  random->seed(static_cast<unsigned int>(seed));
}

Random &GameManager::getRandom() {
  return *random;
}

// Stops the managers in the reverse of their starting order, and the log after them, since each
// stop is logged. Setting the flag first makes a loop still in progress end at its next test.
void GameManager::shutDown() {
  LogManager &log = LogManager::getInstance();
  setGameOver(true);
  if (endTimerPeriod(TIMER_PERIOD_MILLISECONDS) == TIMER_PERIOD_REFUSED) {
    log.writeLog(LOG_PROGRESS,
                 "GameManager()::shutDown(): Warning!  timeEndPeriod() cannot accept 1 msec.");
  }
  stopManager(WorldManager::getInstance(), "World Manager stopped");
  stopManager(ResourceManager::getInstance(), "Resource Manager stopped");
  stopManager(InputManager::getInstance(), "Input Manager stopped");
  stopManager(GraphicsManager::getInstance(), "Graphics Manager stopped");
  log.writeLog("** Game stopped **");
  log.writeLog("%s", BANNER_RULE);
  log.shutDown();
  Manager::shutDown();
}

void GameManager::run() {
  const LogManager &log = LogManager::getInstance();
  Clock clock(*time_source);
  int adjust_time = 0;

  log.writeLog(LOG_PROGRESS, "GameManager::run(): starting game loop");
  frame_time = Config::getInstance().getFrameTime();
  const bool read_input_early = Config::getInstance().getReadInputEarly();
  log.writeLog(LOG_DETAIL, "GameManager::run(): frame time is %d", frame_time);
  game_over = false;
  step_count = 0;
  WorkGuess work_guess(frame_time);

  clock.delta();
  while (!game_over) {
    const int slept = read_input_early ? 0 : sleepBeforeWork(clock, adjust_time, work_guess);
    const Clock work_clock(*time_source);
    prepareFrame();
    work_guess.add(work_clock.split());
    adjust_time = paceFrame(clock, adjust_time, slept);
    // Shown at the deadline, whatever the work took; the next frame's time
    // starts here, so that its split counts the showing as before.
    clock.delta();
    GraphicsManager::getInstance().refreshDisplay();
    // Counted after pacing, so that its log lines show the iteration they pace.
    step_count++;
  }
  log.writeLog(LOG_PROGRESS, "GameManager::run(): end of game loop");
}

// Neither waits nor looks at the game-over flag. The count goes on from its present value, whereas
// run starts again from 0.
void GameManager::step() {
  prepareFrame();
  GraphicsManager::getInstance().refreshDisplay();
  step_count++;
}

// Input comes before the step event and the world update, so that what a key press changes can
// show in the same frame. Drawing is finished here, before the wait, which leaves only the showing
// for the deadline.
void GameManager::prepareFrame() {
  InputManager::getInstance().getInput();
  const EventStep step_event(step_count);
  onEvent(&step_event);
  WorldManager::getInstance().update();
  WorldManager::getInstance().draw();
  GraphicsManager::getInstance().finishDrawing();
}

int GameManager::sleepBeforeWork(const Clock &clock, int adjust_time, const WorkGuess &work_guess) {
  // The input is read as late as the work it starts leaves time for.
  const std::int64_t sleep_time = std::min(
      frameMicroseconds() - clock.split() - adjust_time - work_guess.get(), frameMicroseconds());
  if (sleep_time <= 0) {
    return 0;
  }
  Clock sleep_clock(*time_source);
  time_source->sleep(static_cast<int>(sleep_time / MICROSECONDS_PER_MILLISECOND));
  return sleep_clock.split();
}

int GameManager::paceFrame(const Clock &clock, int adjust_time, int slept) {
  const int loop_time = clock.split();
  const std::int64_t frame = frameMicroseconds();
  // A clock stepped backwards makes loop_time negative; never sleep past one frame.
  const std::int64_t sleep_time = std::min(frame - loop_time - adjust_time, frame);
  if (sleep_time > 0) {
    return sleepBeforeShowing(sleep_time);
  }
  const std::int64_t work_time = static_cast<std::int64_t>(loop_time) - slept;
  if (slept > 0 && work_time < frame) {
    return showAfterOutgrownGuess(sleep_time, adjust_time);
  }
  // Right after an oversleep, a late frame is the oversleep's doing: forgive it once.
  if (adjust_time == 0 && frame_time > 0 && work_time >= frame) {
    LogManager::getInstance().writeLog(
        "GameManager::run(): Can't keep up! frame_time %d ms, split %d ms", frame_time,
        static_cast<int>(work_time / MICROSECONDS_PER_MILLISECOND));
  }
  return 0;
}

// The work outgrew its guess, not the frame. Ended within the clock's last
// reading before the deadline, the frame is shown at the deadline's tick.
// Past the deadline it is shown at once, where no display's beat paces the
// pictures: the oversleep last measured still stands, nothing having slept
// to measure it again; on a beat, at the next beat.
int GameManager::showAfterOutgrownGuess(std::int64_t sleep_time, int adjust_time) {
  if (sleep_time < 0 && !shown_on_beat) {
    return adjust_time;
  }
  return sleepBeforeShowing(0);
}

int GameManager::sleepBeforeShowing(std::int64_t sleep_time) {
  const Clock sleep_clock(*time_source);
  shown_on_beat =
      time_source->sleepBeforeShowing(static_cast<int>(sleep_time / MICROSECONDS_PER_MILLISECOND));
  if (shown_on_beat) {
    // The display's beat keeps the time: frames last whole beats, and there
    // is no oversleep to make up.
    return 0;
  }
  const std::int64_t overslept = sleep_clock.split() - sleep_time;
  return static_cast<int>(std::max<std::int64_t>(overslept, 0));
}

std::int64_t GameManager::frameMicroseconds() const {
  // 64-bit, so that no reading, however wild, overflows.
  return static_cast<std::int64_t>(frame_time) * MICROSECONDS_PER_MILLISECOND;
}

// Only sets the flag. The loop tests it between iterations, so a frame under way is still paced,
// shown and counted.
void GameManager::setGameOver(bool new_game_over) {
  game_over = new_game_over;
}

bool GameManager::getGameOver() const {
  return game_over;
}

// Stays 0 until run has copied the configured value.
int GameManager::getFrameTime() const {
  return frame_time;
}

int GameManager::getStepCount() const {
  return step_count;
}

// Only the address is kept, so the source must outlive its use here. Set it before run: the loop's
// clock holds on to the source it began with, while paceFrame sleeps by the current one.
void GameManager::setTimeSource(TimeSource &new_time_source) {
  time_source = &new_time_source;
}

// Ends the process instead of returning to the loop, with the signal number as exit status, for
// example 2 for SIGINT.
void doShutDown(int signal) {
  LogManager::getInstance().writeLog(LOG_PROGRESS, "doShutDown(): Signal is %d.  Shutting down.",
                                     signal);
  GameManager::getInstance().shutDown();
  std::exit(signal);
}

} // namespace vn
