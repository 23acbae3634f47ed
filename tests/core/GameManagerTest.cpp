#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "support/EventRecorder.h"
#include "support/HeadlessEngine.h"
#include "support/SimulatedTimeSource.h"
#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/grid/Random.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/platform/InputSource.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/world/Box.h"
#include "vantrel/world/WorldManager.h"

namespace vn {
namespace {

using test::containsInOrder;

const std::string BANNER_RULE(52, '*');

bool contains(const std::vector<std::string> &lines, const std::string &wanted) {
  return containsInOrder(lines, {wanted});
}

/// The lines of the log without the time of day in front.
std::vector<std::string> logWithoutTime() {
  // Cuts a leading time such as "12:34:56 " from each line, so that what follows can be compared
  // exactly; a line without one is kept as it is.
  std::vector<std::string> lines;
  for (const std::string &line : test::readLines(LOGFILE_NAME)) {
    lines.push_back(std::regex_replace(line, std::regex(R"(^\d\d:\d\d:\d\d )"), ""));
  }
  return lines;
}

/// Bare log messages, the engine not yet started, in a fresh run directory.
class GameManagerTest : public testing::Test {
protected:
  void SetUp() override {
    // Set before startUp(), because the lines written during start-up are compared without
    // prefixes as well.
    log.setLogTimeString(false);
    log.setLogStepCount(false);
  }

  test::TestRunDir run_dir;
  GameManager &game = GameManager::getInstance();
  LogManager &log = LogManager::getInstance();
};

// Valid means an exact match: another capital letter, as in "vn::Step", or an empty name is
// refused.
TEST_F(GameManagerTest, AcceptsOnlyStepEvents) {
  EXPECT_TRUE(game.isValid("vn::step"));
  for (const char *type : {"vn::keyboard", "vn::mouse", "vn::view", "clear", "vn::Step", ""}) {
    EXPECT_FALSE(game.isValid(type)) << type;
  }
  EXPECT_EQ(game.getType(), "GameManager");
}

TEST_F(GameManagerTest, HeadlessStartUpAndShutDownInOrder) {
  run_dir.writeFile(CONFIG_FILENAME, "headless:true,\nrandom_seed:1234,\n");
  log.setLogLevel(10);
  ASSERT_EQ(game.startUp(), 0);
  EXPECT_TRUE(game.isStarted());
  EXPECT_FALSE(game.getGameOver());
  EXPECT_TRUE(ResourceManager::getInstance().isStarted());
  EXPECT_TRUE(WorldManager::getInstance().isStarted());
  EXPECT_FALSE(GraphicsManager::getInstance().isStarted());
  EXPECT_FALSE(InputManager::getInstance().isStarted());
  EXPECT_TRUE(WorldManager::getInstance().getBoundary() == Box(Position(0, 0), 0, 0));
  EXPECT_TRUE(WorldManager::getInstance().getView() == Box(Position(0, 0), 0, 0));
  int drawn = std::rand();
  std::srand(1234);
  EXPECT_EQ(std::rand(), drawn) << "seeded with random_seed";
  EXPECT_EQ(game.getRandom().next(), Random(1234).next()) << "the engine's generator too";

  game.shutDown();
  EXPECT_TRUE(game.getGameOver());
  for (Manager *manager : std::vector<Manager *>{&game, &WorldManager::getInstance(),
                                                 &ResourceManager::getInstance(), &log}) {
    EXPECT_FALSE(manager->isStarted()) << manager->getType();
  }

  std::vector<std::string> lines = test::readLines(LOGFILE_NAME);
  EXPECT_TRUE(containsInOrder(lines, {BANNER_RULE,
                                      "** Vantrel version 4.0 **",
                                      "Log Manager started.",
                                      "Vantrel configuration:",
                                      "  Headless: true",
                                      "  Random seed: 1234",
                                      "Headless mode enabled:",
                                      "--> Not starting GraphicsManager or InputManager.",
                                      "Resource manager started.",
                                      "World manager started.",
                                      "GameManager()::startUp(): seed is 1234",
                                      "GameManager::startUp(): successfully started.",
                                      "World Manager stopped",
                                      "Resource Manager stopped",
                                      "Manager::shutDown(): Warning! InputManager not started.",
                                      "Input Manager stopped",
                                      "Manager::shutDown(): Warning! GraphicsManager not started.",
                                      "Graphics Manager stopped",
                                      "** Game stopped **",
                                      BANNER_RULE}));
  EXPECT_FALSE(contains(lines, "Graphics manager started."));
  EXPECT_EQ(lines.back(), BANNER_RULE) << "the log closes with the banner rule";
}

TEST_F(GameManagerTest, SeedComesFromTheCalendarClockWhenZero) {
  run_dir.writeFile(CONFIG_FILENAME, "headless:true,\nrandom_seed:0,\n");
  log.setLogLevel(10);
  long before = static_cast<long>(std::time(nullptr));
  ASSERT_EQ(game.startUp(), 0);
  long after = static_cast<long>(std::time(nullptr));
  int drawn = std::rand();
  std::uint32_t engine_drawn = game.getRandom().next();
  game.shutDown();

  std::smatch seed_line;
  std::string log_text = test::readFile(LOGFILE_NAME);
  ASSERT_TRUE(std::regex_search(log_text, seed_line,
                                std::regex(R"(GameManager\(\)::startUp\(\): seed is (-?\d+))")));
  int seed = std::stoi(seed_line[1]);
  EXPECT_GE(seed, before);
  EXPECT_LE(seed, after);
  std::srand(static_cast<unsigned int>(seed));
  EXPECT_EQ(std::rand(), drawn);
  EXPECT_EQ(Random(static_cast<unsigned int>(seed)).next(), engine_drawn);
}

/// Window tests need an X display (Xvfb in the test script).
class WindowedGameManagerTest : public GameManagerTest {
protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) {
      // Skipping in SetUp() also keeps the test body from running.
      GTEST_SKIP() << "no X display";
    }
    GameManagerTest::SetUp();
  }
};

// World and view are measured in character cells, so they take the 40 by 12 of the file and not
// the window's pixels.
TEST_F(WindowedGameManagerTest, WorldTakesTheWindowSizeInCells) {
  run_dir.writeFile(CONFIG_FILENAME, "window_horizontal_chars:40,\nwindow_vertical_chars:12,\n");
  ASSERT_EQ(game.startUp(), 0);
  EXPECT_TRUE(GraphicsManager::getInstance().isStarted());
  EXPECT_TRUE(InputManager::getInstance().isStarted());
  EXPECT_TRUE(WorldManager::getInstance().getBoundary() == Box(Position(0, 0), 40, 12));
  EXPECT_TRUE(WorldManager::getInstance().getView() == Box(Position(0, 0), 40, 12));
  game.shutDown();
  EXPECT_FALSE(GraphicsManager::getInstance().isStarted());
  EXPECT_FALSE(InputManager::getInstance().isStarted());
}

// Graphics starts ahead of the resource and world managers, so a font that cannot be loaded leaves
// both of them unstarted.
TEST_F(WindowedGameManagerTest, FailingGraphicsManagerStopsStartUp) {
  run_dir.writeFile(CONFIG_FILENAME, "font_file:missing.ttf,\n");
  EXPECT_EQ(game.startUp(), -1);
  EXPECT_FALSE(WorldManager::getInstance().isStarted()) << "later managers are not started";
  EXPECT_FALSE(ResourceManager::getInstance().isStarted());
  // Called after the failed start as well; the log read below must end with the stop message.
  game.shutDown();
  std::vector<std::string> lines = test::readLines(LOGFILE_NAME);
  EXPECT_TRUE(containsInOrder(lines, {"Error starting graphics manager!", "** Game stopped **"}));
}

// Counting from 0, this makes 30 iterations, so the step count stands at 30 when the loop ends.
const int LAST_HEADLESS_STEP = 29;

// The one test here that paces its loop by the real clock: 30 frames of 33 ms take about a second.
TEST_F(GameManagerTest, RealLoopRunsHeadlessWithTheSystemClock) {
  run_dir.writeFile(CONFIG_FILENAME, "headless:true,\nrandom_seed:42,\n");
  log.setLogTimeString(true);
  log.setLogStepCount(true);
  log.setLogLevel(1);
  ASSERT_EQ(game.startUp(), 0);
  log.setFlush(true);
  auto *counter = new test::EventRecorder([](const Event *event) {
    // The cast is unchecked and relies on this callback being given step events alone.
    if (static_cast<const EventStep *>(event)->getStepCount() == LAST_HEADLESS_STEP) {
      GameManager::getInstance().setGameOver();
    }
  });
  ASSERT_EQ(counter->registerInterest(STEP_EVENT), 0);
  game.run();
  // Copied before shutDown(), so that the recorder is not touched once the engine has stopped.
  std::vector<int> steps = counter->getSteps();
  game.shutDown();

  std::vector<int> expected_steps;
  for (int step = 0; step <= LAST_HEADLESS_STEP; step++) {
    expected_steps.push_back(step);
  }
  EXPECT_EQ(steps, expected_steps);
  for (const std::string &line : test::readLines(LOGFILE_NAME)) {
    // The step count is right-aligned in four places, so 0 appears as "   0" and 30 as "  30".
    EXPECT_TRUE(std::regex_search(line, std::regex(R"(^\d\d:\d\d:\d\d [ \d]{3}\d )"))) << line;
  }
  // Lines from before the loop carry step 0, those after it step 30, one more than the last step
  // event.
  EXPECT_TRUE(containsInOrder(
      logWithoutTime(),
      {"   0 " + BANNER_RULE, "   0 ** Vantrel version 4.0 **", "   0   Headless: true",
       "   0   Random seed: 42", "   0 GameManager::run(): starting game loop",
       "  30 GameManager::run(): end of game loop", "  30 ** Game stopped **"}));
}

/// The engine started headless, with a clock that moves only when told.
class LoopTest : public testing::Test {
protected:
  void SetUp() override {
    // The engine has already tried to start when this member was built; a failure there ends the
    // test here.
    ASSERT_EQ(engine.getStartResult(), 0);
    // Only the time of day is switched off; the step count stays in front, and the expected lines
    // below include it.
    LogManager::getInstance().setLogTimeString(false);
    game.setTimeSource(time);
  }

  /// An object that sees every step event, and on each runs `action` with the
  /// step count; it ends the loop after `last_step`.
  test::EventRecorder &addStepper(int last_step, std::function<void(int)> action = {}) {
    // Captures copies of the step and the action, since the recorder is still called long after
    // addStepper() has returned.
    auto *stepper = new test::EventRecorder([last_step, action](const Event *event) {
      int step = static_cast<const EventStep *>(event)->getStepCount();
      // An empty action is allowed, but calling one would throw.
      if (action) {
        action(step);
      }
      if (step == last_step) {
        GameManager::getInstance().setGameOver();
      }
    });
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(stepper->registerInterest(STEP_EVENT), 0);
    return *stepper;
  }

  test::HeadlessEngine engine;
  test::SimulatedTimeSource time;
  GameManager &game = GameManager::getInstance();
};

/// One iteration's work, and how much longer than asked its sleep lasts.
struct Iteration {
  // In microseconds; a negative value sets the clock back.
  int work;
  // In microseconds too; a negative value means waking early.
  int oversleep;
};

struct PacingCase {
  const char *name;
  int frame_time;
  std::vector<Iteration> iterations;
  std::vector<int> sleeps; ///< reading the input early: one sleep a frame, after the work
  std::vector<int> sleeps_reading_late;    ///< by default: before the work and after
  std::vector<std::string> cannot_keep_up; ///< the step count, then the message; in either order
};

void PrintTo(const PacingCase &test, std::ostream *out) {
  *out << test.name;
}

// The beginning of the message; each row adds the frame time and the split. It must stay above
// PACING_CASES, whose rows are built from it.
const std::string CANNOT_KEEP_UP = "GameManager::run(): Can't keep up! frame_time ";

// Reading late, the first frame has no measured work to leave time for and
// sleeps only after it; from the second on, the sleep before the work leaves
// the longest work so far and WorkGuess's margin of 1 ms.
const std::vector<PacingCase> PACING_CASES = {
    {"SleepsTheRestOfTheFrame", 33, {{23000, 0}, {0, 0}}, {10, 33}, {10, 9, 24}, {}},
    {"OversleepShortensTheNextSleep", 33, {{23000, 2000}, {23000, 0}}, {10, 8}, {10, 7, 1}, {}},
    {"UndersleepIsNotMadeUp", 33, {{23000, -3000}, {23000, 0}}, {10, 10}, {10, 9, 1}, {}},
    {"SlowIterationCannotKeepUp",
     33,
     {{40000, 0}, {40999, 0}},
     {},
     {},
     {"   0 " + CANNOT_KEEP_UP + "33 ms, split 40 ms",
      "   1 " + CANNOT_KEEP_UP + "33 ms, split 40 ms"}},
    {"WholeFrameOfWorkLeavesNoSleep",
     33,
     {{33000, 0}},
     {},
     {},
     {"   0 " + CANNOT_KEEP_UP + "33 ms, split 33 ms"}},
    {"SlowIterationRightAfterAnOversleepIsForgiven",
     33,
     {{23000, 2000}, {40000, 0}, {40000, 0}},
     {10},
     {10, 7},
     {"   2 " + CANNOT_KEEP_UP + "33 ms, split 40 ms"}},
    {"SubMillisecondRemainderSleepsZero", 33, {{32001, 0}}, {0}, {0}, {}},
    // Reading late, the second frame's work outgrows the guess that the
    // backward step left: shown at once, with no sleep, late, but the game
    // kept up.
    {"BackwardClockStepSleepsAtMostOneFrame",
     33,
     {{-5000000, 0}, {23000, 0}},
     {33, 10},
     {33, 32},
     {}},
    // Reading late, the second frame's work outgrows its guess (1 ms and the
    // margin): ending on the deadline it sleeps none to it; past it, it is
    // shown at once.
    {"OutgrownGuessEndingOnTheDeadline", 33, {{1000, 0}, {2000, 0}}, {32, 31}, {32, 31, 0}, {}},
    {"OutgrownGuessEndingPastTheDeadline", 33, {{1000, 0}, {3000, 0}}, {32, 30}, {32, 31}, {}},
    {"OtherFrameTime", 50, {{20000, 1000}, {20000, 0}}, {30, 29}, {30, 28, 1}, {}},
    {"ZeroFrameTimeNeverSleepsNorComplains", 0, {{40000, 0}, {-5000000, 0}}, {}, {}, {}},
};

/// A row, reading the input early (true) or late.
using PacingRun = std::tuple<PacingCase, bool>;

class PacingTest : public LoopTest, public testing::WithParamInterface<PacingRun> {
protected:
  void TearDown() override { Config::getInstance().setReadInputEarly(false); }
};

TEST_P(PacingTest, SleepsWhatIsLeftOfTheFrame) {
  const auto &[test, read_input_early] = GetParam();
  Config::getInstance().setFrameTime(test.frame_time);
  Config::getInstance().setReadInputEarly(read_input_early);
  addStepper(static_cast<int>(test.iterations.size()) - 1, [this, &test = test](int step) {
    time.advance(test.iterations[static_cast<std::size_t>(step)].work);
    time.setNextOversleep(test.iterations[static_cast<std::size_t>(step)].oversleep);
  });

  game.run();

  EXPECT_EQ(game.getFrameTime(), test.frame_time);
  EXPECT_EQ(time.getSleeps(), read_input_early ? test.sleeps : test.sleeps_reading_late);
  std::vector<std::string> complaints;
  for (const std::string &line : test::readLines(LOGFILE_NAME)) {
    if (line.find("Can't keep up!") != std::string::npos) {
      complaints.push_back(line);
    }
  }
  EXPECT_EQ(complaints, test.cannot_keep_up);
}

INSTANTIATE_TEST_SUITE_P(Rows, PacingTest,
                         testing::Combine(testing::ValuesIn(PACING_CASES), testing::Bool()),
                         [](const testing::TestParamInfo<PacingRun> &info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "ReadingEarly" : "ReadingLate");
                         });

/// No input; notes in a timeline when the loop reads it.
class InputReadTimes : public InputSource {
public:
  InputReadTimes(const TimeSource &time, std::vector<std::string> &timeline)
      : time(time), timeline(timeline) {}

  bool pollEvent(InputEvent &) override {
    timeline.push_back("read at " + std::to_string(time.now()));
    return false;
  }
  bool isKeyPressed(KeyCode) const override { return false; }
  bool isButtonPressed(PointerButton) const override { return false; }
  PixelPoint getMousePosition() const override { return {0, 0}; }

private:
  const TimeSource &time;
  std::vector<std::string> &timeline;
};

/// Scripted time that notes its sleeps in the same timeline.
class SleepTimes : public test::SimulatedTimeSource {
public:
  explicit SleepTimes(std::vector<std::string> &timeline) : timeline(timeline) {}

  void sleep(int milliseconds) override {
    timeline.push_back("sleep " + std::to_string(milliseconds) + " at " + std::to_string(now()));
    SimulatedTimeSource::sleep(milliseconds);
  }

  bool sleepBeforeShowing(int milliseconds) override {
    timeline.push_back("sleep " + std::to_string(milliseconds) + " before showing at " +
                       std::to_string(now()));
    return SimulatedTimeSource::sleepBeforeShowing(milliseconds);
  }

private:
  std::vector<std::string> &timeline;
};

/// Four frames of 33 ms whose work takes 1, 1, 4 and 1 ms, timed in one
/// timeline of input reads and sleeps. Nothing else moves the clock, so each
/// picture is shown when the sleep before showing ends, or when the work
/// ends where there is none.
class FrameOrderTest : public LoopTest {
protected:
  void SetUp() override {
    LoopTest::SetUp();
    game.setTimeSource(timed);
    InputManager::getInstance().setInputSource(&reads);
    Config::getInstance().setFrameTime(33);
    addStepper(3, [this](int step) {
      const int work[] = {1000, 1000, 4000, 1000};
      timed.advance(work[step]);
    });
  }

  void TearDown() override {
    InputManager::getInstance().setInputSource(nullptr);
    Config::getInstance().setReadInputEarly(false);
  }

  /// The steps whose picture was shown, in order, one entry per showing.
  static std::vector<int> stepsShown() {
    std::vector<int> steps;
    for (const std::string &line : test::readLines(LOGFILE_NAME)) {
      if (line.find("GraphicsManager not started!") != std::string::npos) {
        steps.push_back(std::stoi(line));
      }
    }
    return steps;
  }

  std::vector<std::string> timeline;
  SleepTimes timed{timeline};
  InputReadTimes reads{timed, timeline};
};

TEST_F(FrameOrderTest, ReadsTheInputAfterTheFirstSleepAndShowsAtTheDeadline) {
  game.run();

  EXPECT_EQ(timeline,
            (std::vector<std::string>{
                // No work measured yet: read at once.
                "read at 0", "sleep 32 before showing at 1000",
                // Shown at 33 000; the guess is 1 ms of work and 1 of margin.
                "sleep 31 at 33000", "read at 64000", "sleep 1 before showing at 65000",
                // Shown at 66 000; 4 ms of work, 2 more than the guess.
                "sleep 31 at 66000", "read at 97000",
                // Shown at once at 101 000, late, with no sleep before it;
                // the guess grows to 4 + 1 ms.
                "sleep 28 at 101000", "read at 129000", "sleep 4 before showing at 130000"}));
  // Shown at 134 000, 33 ms after the late frame, its deadline.
  EXPECT_EQ(stepsShown(), (std::vector<int>{0, 1, 2, 3})) << "each frame shown once";
  EXPECT_FALSE(test::logContains("Can't keep up!")) << "the late frame's work fitted in its frame";
  EXPECT_EQ(timed.now(), 134000);
  EXPECT_EQ(game.getStepCount(), 4);
}

TEST_F(FrameOrderTest, OnADisplayBeatEveryFrameLastsWholeBeatsWithNoOversleepToMakeUp) {
  timed.setShowingBeat(16667); // a 60 Hz display

  game.run();

  EXPECT_EQ(timeline,
            (std::vector<std::string>{
                "read at 0", "sleep 32 before showing at 1000",
                // Shown on the second beat, 33 334: 0.334 ms after the 33 ms
                // that the sleep was asked for, and the next sleeps are as long.
                "sleep 31 at 33334", "read at 64334", "sleep 1 before showing at 65334",
                // Shown at 66 668, two beats later.
                "sleep 31 at 66668", "read at 97668", "sleep 0 before showing at 101668",
                // Late: shown on the next beat, 116 669, and the next frame
                // is two beats after it.
                "sleep 28 at 116669", "read at 144669", "sleep 4 before showing at 145669"}));
  EXPECT_EQ(timed.now(), 150003);
  EXPECT_EQ(stepsShown(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(FrameOrderTest, ReadingEarlyReadsAtTheStartAndSleepsOnlyAfterTheWork) {
  Config::getInstance().setReadInputEarly(true);

  game.run();

  EXPECT_EQ(timeline,
            (std::vector<std::string>{"read at 0", "sleep 32 before showing at 1000",
                                      "read at 33000", "sleep 32 before showing at 34000",
                                      "read at 66000", "sleep 29 before showing at 70000",
                                      "read at 99000", "sleep 32 before showing at 100000"}));
  EXPECT_EQ(stepsShown(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(timed.now(), 132000);
}

/// Records, in one timeline, the step events it receives and its draws.
class Witness : public test::EventRecorder {
public:
  // The callback is handed to the base class before the timeline member exists, so it captures the
  // parameter; both refer to the caller's vector, which has to outlive the witness.
  explicit Witness(std::vector<std::string> &timeline)
      : test::EventRecorder([&timeline](const Event *event) {
          timeline.push_back("step " +
                             std::to_string(static_cast<const EventStep *>(event)->getStepCount()));
        }),
        timeline(timeline) {}

  void draw() override {
    // Takes the count from the game manager, so the timeline shows whether a draw belongs to the
    // same step as the event before it.
    timeline.push_back("draw " + std::to_string(GameManager::getInstance().getStepCount()));
  }

private:
  std::vector<std::string> &timeline;
};

/// A world of one witness that moves a column to the right in every update.
class IterationTest : public LoopTest {
protected:
  void SetUp() override {
    LoopTest::SetUp();
    WorldManager &world = WorldManager::getInstance();
    // A headless start gives a world and view of 0 by 0; with 80 by 24 the witness at column 10,
    // row 10 lies inside both.
    world.setBoundary(Box(Position(0, 0), 80, 24));
    world.setView(Box(Position(0, 0), 80, 24));
    witness = new Witness(timeline);
    witness->setPosition(Position(10, 10));
    witness->setXVelocity(1);
    ASSERT_EQ(witness->registerInterest(STEP_EVENT), 0);
  }

  std::vector<std::string> timeline;
  Witness *witness = nullptr;
};

TEST_F(IterationTest, GameOverEndsTheLoopAfterTheWholeIteration) {
  addStepper(2);

  game.run();

  EXPECT_EQ(timeline,
            (std::vector<std::string>{"step 0", "draw 0", "step 1", "draw 1", "step 2", "draw 2"}));
  EXPECT_EQ(witness->getPosition(), Position(13, 10)) << "moved in every update, the last too";
  EXPECT_TRUE(contains(test::readLines(LOGFILE_NAME), "   2 GraphicsManager not started!"))
      << "the last iteration still refreshed the display";
  EXPECT_EQ(time.getSleeps(), (std::vector<int>{33, 32, 1, 32, 1}))
      << "and paced its frame: no work to leave time for, then 1 ms of margin before showing";
  EXPECT_EQ(game.getStepCount(), 3);
  EXPECT_TRUE(game.getGameOver());
}

// step() does not look at game over and does not wait: three calls give the same timeline and
// movement as run() does above, but no sleeps.
TEST_F(IterationTest, StepRunsOneWholeIterationAtOnceEvenAfterGameOver) {
  game.setGameOver();

  for (int iteration = 0; iteration < 3; iteration++) {
    game.step();
  }

  EXPECT_EQ(timeline,
            (std::vector<std::string>{"step 0", "draw 0", "step 1", "draw 1", "step 2", "draw 2"}));
  EXPECT_EQ(witness->getPosition(), Position(13, 10)) << "moved in every update";
  EXPECT_TRUE(contains(test::readLines(LOGFILE_NAME), "   2 GraphicsManager not started!"))
      << "every iteration refreshed the display";
  EXPECT_TRUE(time.getSleeps().empty()) << "and none waited for its frame";
  EXPECT_EQ(game.getStepCount(), 3);
}

// run() resets both the step count and game over, so one engine can play several times. The
// callback captures last_step by reference, which lets the second run end a step earlier: 0, 1, 2
// and then 0, 1.
TEST_F(LoopTest, EveryRunStartsAtStepZero) {
  int last_step = 2;
  test::EventRecorder &stepper = *new test::EventRecorder([&last_step](const Event *event) {
    if (static_cast<const EventStep *>(event)->getStepCount() == last_step) {
      GameManager::getInstance().setGameOver();
    }
  });
  ASSERT_EQ(stepper.registerInterest(STEP_EVENT), 0);

  game.run();
  last_step = 1;
  EXPECT_TRUE(game.getGameOver());
  game.run(); // clears game over itself
  EXPECT_EQ(stepper.getSteps(), (std::vector<int>{0, 1, 2, 0, 1}));
  // The count is from the second run alone, whose last step was 1.
  EXPECT_EQ(game.getStepCount(), 2);
}

} // namespace
} // namespace vn
