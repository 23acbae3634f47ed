#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "support/XvfbServer.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/EventMouse.h"
#include "vantrel/input/EventStateInputSource.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/input/InputSource.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/WorldManager.h"

namespace vn {
namespace {

/// One event as an object received it: a keyboard event's action and key, or
/// a mouse event's action, button and cell.
struct Received {
  std::string type;
  int action;
  int code;
  Position cell;

  bool operator==(const Received &other) const {
    return type == other.type && action == other.action && code == other.code && cell == other.cell;
  }
};

void PrintTo(const Received &r, std::ostream *out) {
  *out << "{" << r.type << " action " << r.action << " code " << r.code << " at (" << r.cell.getX()
       << "," << r.cell.getY() << ")}";
}

Received keyboard(KeyboardAction action, int key) {
  return {KEYBOARD_EVENT, action, key, Position()};
}

Received mouse(MouseAction action, MouseButton button, Position cell) {
  return {MOUSE_EVENT, action, button, cell};
}

/// Writes what it receives into a list the test owns, so the list outlives
/// the object when the world deletes it.
class InputRecorder : public Object {
public:
  explicit InputRecorder(std::vector<Received> &new_received) : received(new_received) {
    registerInterest(KEYBOARD_EVENT);
    registerInterest(MOUSE_EVENT);
  }

  int eventHandler(const Event *event) override {
    if (auto key = dynamic_cast<const EventKeyboard *>(event)) {
      received.push_back(
          keyboard(static_cast<KeyboardAction>(key->getKeyboardAction()), key->getKey()));
      return 1;
    }
    if (auto pointer = dynamic_cast<const EventMouse *>(event)) {
      received.push_back(mouse(static_cast<MouseAction>(pointer->getMouseAction()),
                               static_cast<MouseButton>(pointer->getMouseButton()),
                               pointer->getMousePosition()));
      return 1;
    }
    return 0;
  }

private:
  std::vector<Received> &received;
};

/// Input a test scripts: queued window events, and the keys and buttons down.
class ScriptedInputSource : public InputSource {
public:
  bool pollEvent(sf::Event &event) override {
    if (queue.empty()) {
      return false;
    }
    event = queue.front();
    queue.pop_front();
    return true;
  }
  bool isKeyPressed(sf::Keyboard::Key key) const override { return keys_down.count(key) > 0; }
  bool isButtonPressed(sf::Mouse::Button button) const override {
    return buttons_down.count(button) > 0;
  }
  sf::Vector2i getMousePosition() const override { return pointer; }

  std::deque<sf::Event> queue;
  std::set<sf::Keyboard::Key> keys_down;
  std::set<sf::Mouse::Button> buttons_down;
  sf::Vector2i pointer;
};

sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code) {
  sf::Event event;
  event.type = type;
  event.key = sf::Event::KeyEvent{code, false, false, false, false};
  return event;
}

sf::Event keyPressed(sf::Keyboard::Key code) {
  return keyEvent(sf::Event::KeyPressed, code);
}

sf::Event keyReleased(sf::Keyboard::Key code) {
  return keyEvent(sf::Event::KeyReleased, code);
}

sf::Event click(sf::Mouse::Button button, int x, int y) {
  sf::Event event;
  event.type = sf::Event::MouseButtonPressed;
  event.mouseButton = sf::Event::MouseButtonEvent{button, x, y};
  return event;
}

sf::Event moved(int x, int y) {
  sf::Event event;
  event.type = sf::Event::MouseMoved;
  event.mouseMove = sf::Event::MouseMoveEvent{x, y};
  return event;
}

sf::Event lostFocus() {
  sf::Event event;
  event.type = sf::Event::LostFocus;
  return event;
}

sf::Event gainedFocus() {
  sf::Event event;
  event.type = sf::Event::GainedFocus;
  return event;
}

sf::Event buttonReleased(sf::Mouse::Button button, int x, int y) {
  sf::Event event;
  event.type = sf::Event::MouseButtonReleased;
  event.mouseButton = sf::Event::MouseButtonEvent{button, x, y};
  return event;
}

sf::Event closed() {
  sf::Event event;
  event.type = sf::Event::Closed;
  return event;
}

bool contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

/// The log, the world and a real window with the graphics and input managers
/// started; an object records every keyboard and mouse event.
class InputManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(test::startLog(), 0);
    ASSERT_EQ(WorldManager::getInstance().startUp(), 0);
    ASSERT_EQ(GraphicsManager::getInstance().startUp(), 0);
    ASSERT_EQ(input.startUp(), 0);
    new InputRecorder(received);
  }

  void TearDown() override {
    input.setInputSource(nullptr);
    WorldManager::getInstance().shutDown();
    input.shutDown();
    GraphicsManager::getInstance().shutDown();
    test::stopLog();
  }

  /// One iteration's input read from `source`; what the recorder received.
  std::vector<Received> iterate(ScriptedInputSource &source) {
    received.clear();
    input.setInputSource(&source);
    input.getInput();
    return received;
  }

  /// The same, from any source.
  std::vector<Received> iterateFrom(InputSource &source) {
    received.clear();
    input.setInputSource(&source);
    input.getInput();
    return received;
  }

  test::TestRunDir run_dir;
  InputManager &input = InputManager::getInstance();
  std::vector<Received> received;
};

TEST_F(InputManagerTest, KeysArriveAsPressedHeldAndReleased) {
  struct Iteration {
    std::vector<sf::Event> queued;
    std::set<sf::Keyboard::Key> down;
    std::vector<Received> expected;
  };
  struct Case {
    std::string name;
    std::vector<Iteration> iterations;
  };
  const Case cases[] = {
      {"space held for three iterations",
       {{{keyPressed(sf::Keyboard::Space)},
         {sf::Keyboard::Space},
         {keyboard(KEYBOARD_PRESSED, KEY_SPACE), keyboard(KEYBOARD_HELD, KEY_SPACE)}},
        {{}, {sf::Keyboard::Space}, {keyboard(KEYBOARD_HELD, KEY_SPACE)}},
        {{}, {sf::Keyboard::Space}, {keyboard(KEYBOARD_HELD, KEY_SPACE)}},
        {{keyReleased(sf::Keyboard::Space)}, {}, {keyboard(KEYBOARD_RELEASED, KEY_SPACE)}}}},
      {"pressed and released between iterations",
       {{{keyPressed(sf::Keyboard::W), keyReleased(sf::Keyboard::W)},
         {},
         {keyboard(KEYBOARD_PRESSED, KEY_W), keyboard(KEYBOARD_RELEASED, KEY_W)}}}},
      {"F11 is never held",
       {{{keyPressed(sf::Keyboard::F11)}, {sf::Keyboard::F11}, {keyboard(KEYBOARD_PRESSED, 29)}},
        {{}, {sf::Keyboard::F11}, {}},
        {{keyReleased(sf::Keyboard::F12)}, {}, {keyboard(KEYBOARD_RELEASED, KEY_F12)}}}},
      {"keys without a name are shifted by 97",
       {{{keyPressed(sf::Keyboard::LAlt), keyPressed(sf::Keyboard::Unknown)},
         {sf::Keyboard::LAlt},
         {keyboard(KEYBOARD_PRESSED, 136), keyboard(KEYBOARD_PRESSED, 96)}},
        {{keyReleased(sf::Keyboard::LAlt), keyReleased(sf::Keyboard::Numpad5)},
         {},
         {keyboard(KEYBOARD_RELEASED, 136), keyboard(KEYBOARD_RELEASED, 177)}}}},
      {"named keys translate by the table",
       {{{keyPressed(sf::Keyboard::A), keyPressed(sf::Keyboard::Num0),
          keyPressed(sf::Keyboard::Num1), keyPressed(sf::Keyboard::Subtract),
          keyPressed(sf::Keyboard::Tilde), keyPressed(sf::Keyboard::RShift),
          keyPressed(sf::Keyboard::F1)},
         {},
         {keyboard(KEYBOARD_PRESSED, KEY_A), keyboard(KEYBOARD_PRESSED, KEY_0),
          keyboard(KEYBOARD_PRESSED, KEY_1), keyboard(KEYBOARD_PRESSED, KEY_MINUS),
          keyboard(KEYBOARD_PRESSED, KEY_TILDE), keyboard(KEYBOARD_PRESSED, KEY_RIGHT_SHIFT),
          keyboard(KEYBOARD_PRESSED, KEY_F1)}}}},
      {"held keys follow the scan order",
       {{{},
         {sf::Keyboard::Num0, sf::Keyboard::Num9, sf::Keyboard::A, sf::Keyboard::F10,
          sf::Keyboard::RShift, sf::Keyboard::Space, sf::Keyboard::Up},
         {keyboard(KEYBOARD_HELD, KEY_UP_ARROW), keyboard(KEYBOARD_HELD, KEY_SPACE),
          keyboard(KEYBOARD_HELD, KEY_RIGHT_SHIFT), keyboard(KEYBOARD_HELD, KEY_F10),
          keyboard(KEYBOARD_HELD, KEY_A), keyboard(KEYBOARD_HELD, KEY_9),
          keyboard(KEYBOARD_HELD, KEY_0)}}}},
  };
  for (const Case &c : cases) {
    ScriptedInputSource source;
    for (std::size_t i = 0; i < c.iterations.size(); i++) {
      const Iteration &iteration = c.iterations[i];
      source.queue.assign(iteration.queued.begin(), iteration.queued.end());
      source.keys_down = iteration.down;
      EXPECT_EQ(iterate(source), iteration.expected) << c.name << ", iteration " << i + 1;
    }
  }
}

TEST_F(InputManagerTest, ClickTakesItsButtonFromTheButtonsDown) {
  struct Case {
    sf::Mouse::Button clicked;
    std::set<sf::Mouse::Button> down;
    MouseButton expected;
  };
  const Case cases[] = {
      {sf::Mouse::Left, {}, MOUSE_BUTTON_UNDEFINED},
      {sf::Mouse::Middle, {}, MOUSE_BUTTON_UNDEFINED},
      {sf::Mouse::Right, {}, MOUSE_RIGHT},
      {sf::Mouse::Right, {sf::Mouse::Left}, MOUSE_LEFT},
      {sf::Mouse::Left, {sf::Mouse::Left}, MOUSE_LEFT},
      {sf::Mouse::Left, {sf::Mouse::Left, sf::Mouse::Middle}, MOUSE_MIDDLE},
      {sf::Mouse::Right, {sf::Mouse::Middle}, MOUSE_MIDDLE},
  };
  for (const Case &c : cases) {
    ScriptedInputSource source;
    source.queue.push_back(click(c.clicked, 130, 70));
    source.buttons_down = c.down;

    std::vector<Received> got = iterate(source);

    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), mouse(MOUSE_CLICKED, c.expected, Position(10, 2)))
        << "clicked " << c.clicked << " with " << c.down.size() << " down";
  }
}

TEST_F(InputManagerTest, HeldButtonsAndMovesComeAtThePointersCell) {
  ScriptedInputSource source;
  source.queue = {moved(1023, 767), moved(-5, 40)};
  source.buttons_down = {sf::Mouse::Middle, sf::Mouse::Left};
  source.pointer = sf::Vector2i(130, 70);

  std::vector<Received> expected = {
      mouse(MOUSE_MOVED, MOUSE_BUTTON_UNDEFINED, Position(79, 23)),
      mouse(MOUSE_MOVED, MOUSE_BUTTON_UNDEFINED, Position(0, 1)),
      mouse(MOUSE_PRESSED, MOUSE_LEFT, Position(10, 2)),
      mouse(MOUSE_PRESSED, MOUSE_MIDDLE, Position(10, 2)),
  };
  EXPECT_EQ(iterate(source), expected);
}

TEST_F(InputManagerTest, QueuedEventsComeBeforeHeldButtonsAndKeys) {
  ScriptedInputSource source;
  source.queue = {keyPressed(sf::Keyboard::D), click(sf::Mouse::Right, 0, 0),
                  keyReleased(sf::Keyboard::A)};
  source.buttons_down = {sf::Mouse::Right};
  source.keys_down = {sf::Keyboard::D};

  std::vector<Received> expected = {
      keyboard(KEYBOARD_PRESSED, KEY_D),  mouse(MOUSE_CLICKED, MOUSE_RIGHT, Position(0, 0)),
      keyboard(KEYBOARD_RELEASED, KEY_A), mouse(MOUSE_PRESSED, MOUSE_RIGHT, Position(0, 0)),
      keyboard(KEYBOARD_HELD, KEY_D),
  };
  EXPECT_EQ(iterate(source), expected);
}

TEST_F(InputManagerTest, OtherWindowEventsAreDropped) {
  ScriptedInputSource source;
  sf::Event resized;
  resized.type = sf::Event::Resized;
  resized.size = sf::Event::SizeEvent{640, 480};
  sf::Event released;
  released.type = sf::Event::MouseButtonReleased;
  released.mouseButton = sf::Event::MouseButtonEvent{sf::Mouse::Left, 1, 1};
  sf::Event lost_focus;
  lost_focus.type = sf::Event::LostFocus;
  source.queue = {resized, released, lost_focus, keyPressed(sf::Keyboard::Q)};

  EXPECT_EQ(iterate(source), std::vector<Received>({keyboard(KEYBOARD_PRESSED, KEY_Q)}));
}

TEST_F(InputManagerTest, LogsQueuedKeysAtLevelTen) {
  LogManager::getInstance().setLogLevel(10);
  ScriptedInputSource source;
  source.queue = {keyPressed(sf::Keyboard::Space)};
  source.keys_down = {sf::Keyboard::Z};

  iterate(source);

  std::string log = test::readFile(LOGFILE_NAME);
  // KEY_SPACE is 0: printed as a character, it is a NUL byte.
  std::string space_line =
      std::string("InputManager::getInput(): Keyboard event '") + '\0' + "' (57)";
  EXPECT_TRUE(contains(log, space_line));
  EXPECT_FALSE(contains(log, "' (25)")) << "held keys are not logged";
}

TEST_F(InputManagerTest, WindowCloseShutsTheGameDownAndDropsTheRest) {
  ScriptedInputSource source;
  source.queue = {keyPressed(sf::Keyboard::A), closed(), keyPressed(sf::Keyboard::B)};
  source.keys_down = {sf::Keyboard::C};
  source.buttons_down = {sf::Mouse::Left};
  LogManager::getInstance().setLogLevel(1);

  testing::internal::CaptureStderr();
  std::vector<Received> got = iterate(source);
  std::string after_log_closed = testing::internal::GetCapturedStderr();

  EXPECT_EQ(got, std::vector<Received>({keyboard(KEYBOARD_PRESSED, KEY_A)}));
  EXPECT_TRUE(GameManager::getInstance().getGameOver());
  EXPECT_EQ(GraphicsManager::getInstance().getWindow(), nullptr);
  EXPECT_FALSE(input.isStarted());
  ASSERT_FALSE(source.queue.empty()) << "the rest of the queue stays unread";
  EXPECT_EQ(source.queue.front().key.code, sf::Keyboard::B);
  // The game's shutdown closed the log file, so the line goes to stderr.
  EXPECT_TRUE(contains(test::readFile(LOGFILE_NAME), "Graphics Manager stopped"));
  EXPECT_TRUE(
      contains(after_log_closed, "InputManager::getInput(): Window close event. Shutting down."));
}

TEST_F(InputManagerTest, ShutDownAndStartUpAgainNeedTheGraphicsManager) {
  input.shutDown();
  GraphicsManager::getInstance().shutDown();

  EXPECT_EQ(input.startUp(), -1);
  EXPECT_FALSE(input.isStarted());

  input.getInput();

  std::string log = test::readFile(LOGFILE_NAME);
  EXPECT_TRUE(contains(log, "InputManager::startUp(): Error starting InputManager. "
                            "GraphicsManager must be started first."));
  EXPECT_TRUE(contains(log, "InputManager::getInput(): GraphicsManager unexpectedly returned "
                            "null window!"));
}

/// One iteration of real input: the events queued, and what is down once
/// they have all happened (what a query of the real state answers).
struct RealIteration {
  std::vector<sf::Event> queued;
  std::set<sf::Keyboard::Key> keys_down;
  std::set<sf::Mouse::Button> buttons_down;
  sf::Vector2i pointer;
};

TEST_F(InputManagerTest, StateKeptFromEventsGivesTheEventsOfPolling) {
  struct Case {
    std::string name;
    std::vector<RealIteration> iterations;
  };
  const sf::Vector2i at_10_2(130, 70);
  const Case cases[] = {
      {"space held, then released",
       {{{keyPressed(sf::Keyboard::Space)}, {sf::Keyboard::Space}, {}, {}},
        {{}, {sf::Keyboard::Space}, {}, {}},
        {{keyPressed(sf::Keyboard::D)}, {sf::Keyboard::Space, sf::Keyboard::D}, {}, {}},
        {{keyReleased(sf::Keyboard::Space)}, {sf::Keyboard::D}, {}, {}},
        {{keyReleased(sf::Keyboard::D)}, {}, {}, {}}}},
      {"press and release between iterations",
       {{{keyPressed(sf::Keyboard::W), keyReleased(sf::Keyboard::W)}, {}, {}, {}},
        {{keyPressed(sf::Keyboard::F11), keyPressed(sf::Keyboard::LAlt)},
         {sf::Keyboard::F11, sf::Keyboard::LAlt},
         {},
         {}},
        {{keyReleased(sf::Keyboard::F11), keyReleased(sf::Keyboard::LAlt)}, {}, {}, {}}}},
      {"a click already released reads no button",
       {{{click(sf::Mouse::Left, 130, 70), buttonReleased(sf::Mouse::Left, 130, 70)},
         {},
         {},
         at_10_2}}},
      {"buttons held and dragged",
       {{{moved(20, 20), click(sf::Mouse::Left, 130, 70)}, {}, {sf::Mouse::Left}, at_10_2},
        {{click(sf::Mouse::Right, 130, 70)}, {}, {sf::Mouse::Left, sf::Mouse::Right}, at_10_2},
        {{moved(1023, 767), click(sf::Mouse::Middle, 1023, 767)},
         {},
         {sf::Mouse::Left, sf::Mouse::Right, sf::Mouse::Middle},
         {1023, 767}},
        {{buttonReleased(sf::Mouse::Left, 1023, 767), moved(-40, 900)},
         {},
         {sf::Mouse::Right, sf::Mouse::Middle},
         {-40, 900}},
        {{buttonReleased(sf::Mouse::Right, -40, 900), buttonReleased(sf::Mouse::Middle, 0, 0)},
         {},
         {},
         {0, 0}}}},
  };
  for (const Case &c : cases) {
    ScriptedInputSource polled;
    ScriptedInputSource events_only;
    EventStateInputSource kept(events_only);
    for (std::size_t i = 0; i < c.iterations.size(); i++) {
      const RealIteration &iteration = c.iterations[i];
      polled.queue.assign(iteration.queued.begin(), iteration.queued.end());
      polled.keys_down = iteration.keys_down;
      polled.buttons_down = iteration.buttons_down;
      polled.pointer = iteration.pointer;
      events_only.queue = polled.queue;

      const std::vector<Received> from_polling = iterateFrom(polled);

      EXPECT_EQ(iterateFrom(kept), from_polling) << c.name << ", iteration " << i + 1;
    }
  }
}

TEST_F(InputManagerTest, LosingTheFocusReleasesEverythingKept) {
  ScriptedInputSource events;
  EventStateInputSource kept(events);
  events.queue = {keyPressed(sf::Keyboard::A), click(sf::Mouse::Left, 130, 70)};
  iterateFrom(kept);

  // The releases go to the window that took the focus.
  events.queue = {lostFocus()};
  EXPECT_EQ(iterateFrom(kept), std::vector<Received>());
  EXPECT_EQ(iterateFrom(kept), std::vector<Received>());

  events.queue = {keyPressed(sf::Keyboard::A)};
  EXPECT_EQ(iterateFrom(kept), std::vector<Received>({keyboard(KEYBOARD_PRESSED, KEY_A),
                                                      keyboard(KEYBOARD_HELD, KEY_A)}));
}

TEST_F(InputManagerTest, WhatIsDownBeforeAWindowSawItIsAskedFor) {
  ScriptedInputSource events;
  events.keys_down = {sf::Keyboard::Return};
  events.buttons_down = {sf::Mouse::Right};
  events.pointer = sf::Vector2i(130, 70);
  EventStateInputSource kept(events);

  // Down before the window opened: no event will ever say so.
  EXPECT_EQ(iterateFrom(kept),
            std::vector<Received>({mouse(MOUSE_PRESSED, MOUSE_RIGHT, Position(10, 2)),
                                   keyboard(KEYBOARD_HELD, KEY_RETURN)}));

  events.queue = {lostFocus()};
  EXPECT_EQ(iterateFrom(kept), std::vector<Received>());

  // Pressed while another window had the focus.
  events.keys_down = {sf::Keyboard::S};
  events.buttons_down = {};
  events.queue = {gainedFocus()};
  EXPECT_EQ(iterateFrom(kept), std::vector<Received>({keyboard(KEYBOARD_HELD, KEY_S)}));
}

TEST(InputManagerValidity, AcceptsOnlyKeyboardAndMouseEvents) {
  const struct {
    std::string type;
    bool valid;
  } cases[] = {
      {"vn::keyboard", true},  {"vn::mouse", true},      {"vn::step", false},
      {"vn::Keyboard", false}, {"vn::keyboard ", false}, {"", false},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(InputManager::getInstance().isValid(c.type), c.valid) << "'" << c.type << "'";
  }
}

/// Waits up to `seconds` for what an xdotool command run in the background
/// does to the window, reading input as the game loop would. The window has a
/// display of its own, so no other test's window can take its focus or keys.
class RealWindowInputTest : public InputManagerTest {
protected:
  void SetUp() override {
    setenv("DISPLAY", privateDisplay().getDisplayName().c_str(), 1);
    Config::getInstance().setWindowTitle(title);
    InputManagerTest::SetUp();
  }

  /// SFML keeps its connection to the display until the process exits, so the
  /// server stays up until then; it is stopped with the process.
  static const test::XvfbServer &privateDisplay() {
    static const test::XvfbServer *const server = new test::XvfbServer;
    return *server;
  }

  bool readInputUntil(double seconds, bool (*done)(const std::vector<Received> &)) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      input.getInput();
      GraphicsManager::getInstance().refreshDisplay();
      if (done(received)) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Unique, so that xdotool finds this test's window and no other.
  const std::string title = "vn-input-test-" + std::to_string(getpid());
};

/// Where `event` first arrived, or past the end when it never did.
std::size_t firstIndexOf(const std::vector<Received> &events, const Received &event) {
  return static_cast<std::size_t>(std::find(events.begin(), events.end(), event) - events.begin());
}

bool has(const std::vector<Received> &events, const Received &event) {
  return firstIndexOf(events, event) < events.size();
}

bool sawKeyAndClick(const std::vector<Received> &events) {
  return has(events, keyboard(KEYBOARD_RELEASED, KEY_SPACE)) &&
         has(events, mouse(MOUSE_CLICKED, MOUSE_LEFT, Position(10, 2)));
}

TEST_F(RealWindowInputTest, KeyPressesAndClicksReachObjects) {
  GraphicsManager::getInstance().refreshDisplay();
  // Focus first so the window gets the key; hold the key long enough for
  // several iterations to see it held.
  const std::string command = "(timeout 30 xdotool search --sync --name '^" + title +
                              "$' windowfocus --sync sleep 0.2 keydown space sleep 0.4 "
                              "keyup space mousemove --window %1 130 70 sleep 0.2 "
                              "mousedown 1 sleep 0.3 mouseup 1) >/dev/null 2>&1 &";
  ASSERT_EQ(std::system(command.c_str()), 0);

  ASSERT_TRUE(readInputUntil(10, sawKeyAndClick));

  // The key's real state may show it down an iteration before its queued
  // press arrives, so only the release is ordered: nothing held after it.
  const Received held = keyboard(KEYBOARD_HELD, KEY_SPACE);
  std::size_t released = firstIndexOf(received, keyboard(KEYBOARD_RELEASED, KEY_SPACE));
  EXPECT_TRUE(has(received, keyboard(KEYBOARD_PRESSED, KEY_SPACE)));
  EXPECT_LT(firstIndexOf(received, held), released);
  EXPECT_EQ(
      std::find(received.begin() + static_cast<std::ptrdiff_t>(released), received.end(), held),
      received.end());
  EXPECT_TRUE(has(received, mouse(MOUSE_PRESSED, MOUSE_LEFT, Position(10, 2))));
}

bool sawSpaceHeld(const std::vector<Received> &events) {
  return has(events, keyboard(KEYBOARD_HELD, KEY_SPACE));
}

/// Run without the sanitizer build's preloads, which would report xdotool's
/// own leaks and fail it.
const std::string XDOTOOL = "env -u LD_PRELOAD timeout 30 xdotool";

bool never(const std::vector<Received> &) {
  return false;
}

TEST_F(RealWindowInputTest, KeyHeldWhenTheFocusGoesElsewhereIsHeldNoLonger) {
  sf::Window other(sf::VideoMode(200, 100), title + "-other");
  GraphicsManager::getInstance().refreshDisplay();
  const std::string hold = XDOTOOL + " search --sync --name '^" + title +
                           "$' windowfocus --sync sleep 0.2 keydown space >/dev/null 2>&1";
  ASSERT_EQ(std::system(hold.c_str()), 0);
  ASSERT_TRUE(readInputUntil(10, sawSpaceHeld));

  // The release goes to the other window, never to this one.
  const std::string away = XDOTOOL + " search --sync --name '^" + title +
                           "-other$' windowfocus --sync sleep 0.3 keyup space >/dev/null 2>&1";
  ASSERT_EQ(std::system(away.c_str()), 0);
  readInputUntil(0.5, never);
  received.clear();
  readInputUntil(0.5, never);

  EXPECT_FALSE(has(received, keyboard(KEYBOARD_HELD, KEY_SPACE)));
}

} // namespace
} // namespace vn
