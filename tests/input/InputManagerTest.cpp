/*
 * Checks what reaches game objects for each kind of input, from the raw event to the event an
 * object handles. Recorder objects append everything they handle to a list in the fixture; a test
 * scripts a source with queued events and keys or buttons down, lets the manager read one
 * iteration from it, and compares the list with the exact sequence expected. The later tests drive
 * a real window with xdotool on a display of its own and poll the same list until a condition
 * holds or time runs out. The managers are process-wide singletons, so each test starts them and
 * shuts them down again.
 */
#include <gtest/gtest.h>

#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>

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
#include "support/desktop/XvfbServer.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/input/EventFocus.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/EventMouse.h"
#include "vantrel/input/EventText.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/platform/EventStateInputSource.h"
#include "vantrel/platform/InputSource.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/WorldManager.h"

namespace vn {
namespace {

/// One event as an object received it: a keyboard event's action and key, or
/// a mouse event's action, button and cell.
struct Received {
  std::string type;
  // Holds 0 or 1 for a focus event and stays 0 for a text event, which has no action.
  int action;
  // The key, the mouse button or, for a text event, the character's code point; 0 for a focus
  // event.
  int code;
  // Left at the default Position for everything but mouse events, so that it never decides a
  // comparison between those.
  Position cell;

  bool operator==(const Received &other) const {
    return type == other.type && action == other.action && code == other.code && cell == other.cell;
  }
};

// GoogleTest finds this by argument-dependent lookup and uses it for each element when a
// comparison of lists fails, so it has to stay in the namespace of Received.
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
  // Keeps a reference, so the list has to live until the world has deleted this object; the
  // fixture's list does, since the world is shut down in TearDown().
  explicit InputRecorder(std::vector<Received> &new_received) : received(new_received) {
    registerInterest(KEYBOARD_EVENT);
    registerInterest(MOUSE_EVENT);
  }

  // Rebuilds the event through the same helpers the tests use for their expectations, so both
  // sides fill the unused fields alike. Returns 1 for an event it recorded and 0 for one it
  // ignored.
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

// A text event has no action, so the code point alone tells two of them apart.
Received typed(char32_t character) {
  return {TEXT_EVENT, 0, static_cast<int>(character), Position()};
}

// The bool becomes the action, 1 for gained and 0 for lost, so focus(true) and focus(false)
// compare as different events.
Received focus(bool focused) {
  return {FOCUS_EVENT, focused, 0, Position()};
}

/// Writes the text and focus events it receives into the same list as an
/// InputRecorder, so that their order among the keys shows.
class TextAndFocusRecorder : public Object {
public:
  // Created only by the tests that look at text or focus. In the others nothing records those
  // events, and an expected list without them does not show that they were never sent.
  explicit TextAndFocusRecorder(std::vector<Received> &new_received) : received(new_received) {
    registerInterest(TEXT_EVENT);
    registerInterest(FOCUS_EVENT);
  }

  int eventHandler(const Event *event) override {
    if (auto text = dynamic_cast<const EventText *>(event)) {
      received.push_back(typed(text->getCharacter()));
      return 1;
    }
    if (auto change = dynamic_cast<const EventFocus *>(event)) {
      received.push_back(focus(change->isFocused()));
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
  // Removes one event per call and leaves `event` untouched when the queue is empty. What the
  // reader never polls stays in `queue`, where a test can look at it afterwards.
  bool pollEvent(InputEvent &event) override {
    if (queue.empty()) {
      return false;
    }
    event = queue.front();
    queue.pop_front();
    return true;
  }
  // Answers from the set alone: queueing a press does not put the key down. A test sets both, and
  // may make them disagree, as for a key pressed and released between two iterations, which is up
  // by the time it is asked for.
  bool isKeyPressed(KeyCode key) const override { return keys_down.count(key) > 0; }
  bool isButtonPressed(PointerButton button) const override {
    return buttons_down.count(button) > 0;
  }
  PixelPoint getMousePosition() const override { return pointer; }

  std::deque<InputEvent> queue;
  std::set<KeyCode> keys_down;
  std::set<PointerButton> buttons_down;
  PixelPoint pointer = {0, 0};
};

// Sets only the type; the helpers below fill in the fields that belong to it.
InputEvent event(InputEvent::Type type) {
  InputEvent made;
  made.type = type;
  return made;
}

InputEvent keyPressed(KeyCode code) {
  InputEvent made = event(InputEvent::KEY_PRESSED);
  made.key = code;
  return made;
}

InputEvent keyReleased(KeyCode code) {
  InputEvent made = event(InputEvent::KEY_RELEASED);
  made.key = code;
  return made;
}

InputEvent buttonEvent(InputEvent::Type type, PointerButton button, int x, int y) {
  InputEvent made = event(type);
  made.button = button;
  made.pointer = {x, y};
  return made;
}

// `button` is the one the event names. The button an object is told of comes from the source's
// `buttons_down` and can differ.
InputEvent click(PointerButton button, int x, int y) {
  return buttonEvent(InputEvent::BUTTON_PRESSED, button, x, y);
}

InputEvent buttonReleased(PointerButton button, int x, int y) {
  return buttonEvent(InputEvent::BUTTON_RELEASED, button, x, y);
}

InputEvent moved(int x, int y) {
  InputEvent made = event(InputEvent::POINTER_MOVED);
  made.pointer = {x, y};
  return made;
}

InputEvent lostFocus() {
  return event(InputEvent::FOCUS_LOST);
}

InputEvent gainedFocus() {
  return event(InputEvent::FOCUS_GAINED);
}

InputEvent textEntered(char32_t character) {
  InputEvent made = event(InputEvent::TEXT_ENTERED);
  made.character = character;
  return made;
}

// Still of type KEY_PRESSED; only the flag tells it from a first press.
InputEvent keyRepeated(KeyCode code) {
  InputEvent made = keyPressed(code);
  made.repeated = true;
  return made;
}

InputEvent closed() {
  return event(InputEvent::CLOSED);
}

// Searches by length and does not stop at a NUL, which the log may hold as the character of a key.
bool contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

/// The log, the world and a real window with the graphics and input managers
/// started; an object records every keyboard and mouse event.
class InputManagerTest : public ::testing::Test {
protected:
  // The order matters: the log comes first so the others can write to it, and the input manager
  // comes after the graphics manager, without which its startUp() returns -1. A failed assertion
  // here skips the test body, but TearDown() still runs.
  void SetUp() override {
    ASSERT_EQ(test::startLog(), 0);
    ASSERT_EQ(WorldManager::getInstance().startUp(), 0);
    ASSERT_EQ(GraphicsManager::getInstance().startUp(), 0);
    ASSERT_EQ(input.startUp(), 0);
    // Not kept or deleted here: the world owns the object and deletes it on shutDown().
    new InputRecorder(received);
  }

  void TearDown() override {
    // The scripted source was a local of the test body and is already gone, so the manager has to
    // let go of it before anything else is shut down.
    input.setInputSource(nullptr);
    WorldManager::getInstance().shutDown();
    input.shutDown();
    GraphicsManager::getInstance().shutDown();
    test::stopLog();
  }

  /// One iteration's input read from `source`; what the recorder received.
  std::vector<Received> iterate(ScriptedInputSource &source) {
    // Clearing first makes the result this one iteration's events and no more. Focus and other
    // state inside the manager still carries over from one call to the next. The source stays set
    // afterwards, so it has to outlive any later getInput().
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

  // Being a member, it is constructed before SetUp() starts the log and destroyed after TearDown()
  // has stopped it.
  test::TestRunDir run_dir;
  InputManager &input = InputManager::getInstance();
  std::vector<Received> received;
};

// A press and a hold are separate events: the iteration that reads the press also reports the key
// as held if it is still down. With space down for three iterations the object gets pressed and
// held, then held, then held, and released alone in the fourth, when the key is up. A key that is
// up again by the time of the read is never reported as held.
TEST_F(InputManagerTest, KeysArriveAsPressedHeldAndReleased) {
  struct Iteration {
    std::vector<InputEvent> queued;
    std::set<KeyCode> down;
    std::vector<Received> expected;
  };
  struct Case {
    std::string name;
    std::vector<Iteration> iterations;
  };
  // In the unnamed-key case the expected number is the key code plus 97: UNKNOWN is -1 and arrives
  // as 96, and LEFT_ALT is 39 and arrives as 136. In the last case the set iterates in key code
  // order, while the expected list runs from the up arrow down to 0, so the order has to come from
  // the manager's own scan.
  const Case cases[] = {
      {"space held for three iterations",
       {{{keyPressed(KeyCode::SPACE)},
         {KeyCode::SPACE},
         {keyboard(KEYBOARD_PRESSED, KEY_SPACE), keyboard(KEYBOARD_HELD, KEY_SPACE)}},
        {{}, {KeyCode::SPACE}, {keyboard(KEYBOARD_HELD, KEY_SPACE)}},
        {{}, {KeyCode::SPACE}, {keyboard(KEYBOARD_HELD, KEY_SPACE)}},
        {{keyReleased(KeyCode::SPACE)}, {}, {keyboard(KEYBOARD_RELEASED, KEY_SPACE)}}}},
      {"pressed and released between iterations",
       {{{keyPressed(KeyCode::W), keyReleased(KeyCode::W)},
         {},
         {keyboard(KEYBOARD_PRESSED, KEY_W), keyboard(KEYBOARD_RELEASED, KEY_W)}}}},
      {"F11 is never held",
       {{{keyPressed(KeyCode::F11)}, {KeyCode::F11}, {keyboard(KEYBOARD_PRESSED, 29)}},
        {{}, {KeyCode::F11}, {}},
        {{keyReleased(KeyCode::F12)}, {}, {keyboard(KEYBOARD_RELEASED, KEY_F12)}}}},
      {"keys without a name are shifted by 97",
       {{{keyPressed(KeyCode::LEFT_ALT), keyPressed(KeyCode::UNKNOWN)},
         {KeyCode::LEFT_ALT},
         {keyboard(KEYBOARD_PRESSED, 136), keyboard(KEYBOARD_PRESSED, 96)}},
        {{keyReleased(KeyCode::LEFT_ALT), keyReleased(KeyCode::NUMPAD_5)},
         {},
         {keyboard(KEYBOARD_RELEASED, 136), keyboard(KEYBOARD_RELEASED, 177)}}}},
      {"named keys translate by the table",
       {{{keyPressed(KeyCode::A), keyPressed(KeyCode::NUM_0), keyPressed(KeyCode::NUM_1),
          keyPressed(KeyCode::SUBTRACT), keyPressed(KeyCode::TILDE),
          keyPressed(KeyCode::RIGHT_SHIFT), keyPressed(KeyCode::F1)},
         {},
         {keyboard(KEYBOARD_PRESSED, KEY_A), keyboard(KEYBOARD_PRESSED, KEY_0),
          keyboard(KEYBOARD_PRESSED, KEY_1), keyboard(KEYBOARD_PRESSED, KEY_MINUS),
          keyboard(KEYBOARD_PRESSED, KEY_TILDE), keyboard(KEYBOARD_PRESSED, KEY_RIGHT_SHIFT),
          keyboard(KEYBOARD_PRESSED, KEY_F1)}}}},
      {"held keys follow the scan order",
       {{{},
         {KeyCode::NUM_0, KeyCode::NUM_9, KeyCode::A, KeyCode::F10, KeyCode::RIGHT_SHIFT,
          KeyCode::SPACE, KeyCode::UP},
         {keyboard(KEYBOARD_HELD, KEY_UP_ARROW), keyboard(KEYBOARD_HELD, KEY_SPACE),
          keyboard(KEYBOARD_HELD, KEY_RIGHT_SHIFT), keyboard(KEYBOARD_HELD, KEY_F10),
          keyboard(KEYBOARD_HELD, KEY_A), keyboard(KEYBOARD_HELD, KEY_9),
          keyboard(KEYBOARD_HELD, KEY_0)}}}},
  };
  // One source serves all iterations of a case, since holding and releasing only make sense in
  // sequence; each case starts with a fresh one.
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

// The event's own button counts only when nothing is down, and then only if it is the right one: a
// left click with no button down arrives as undefined. Otherwise the buttons down decide, and
// middle wins over left: with both down, a left click arrives as middle.
TEST_F(InputManagerTest, ClickTakesItsButtonFromTheButtonsDown) {
  struct Case {
    PointerButton clicked;
    std::set<PointerButton> down;
    MouseButton expected;
  };
  const Case cases[] = {
      {PointerButton::LEFT, {}, MOUSE_BUTTON_UNDEFINED},
      {PointerButton::MIDDLE, {}, MOUSE_BUTTON_UNDEFINED},
      {PointerButton::RIGHT, {}, MOUSE_RIGHT},
      {PointerButton::RIGHT, {PointerButton::LEFT}, MOUSE_LEFT},
      {PointerButton::LEFT, {PointerButton::LEFT}, MOUSE_LEFT},
      {PointerButton::LEFT, {PointerButton::LEFT, PointerButton::MIDDLE}, MOUSE_MIDDLE},
      {PointerButton::RIGHT, {PointerButton::MIDDLE}, MOUSE_MIDDLE},
  };
  for (const Case &c : cases) {
    ScriptedInputSource source;
    source.queue.push_back(click(c.clicked, 130, 70));
    source.buttons_down = c.down;

    std::vector<Received> got = iterate(source);

    // A button that is down also gives a MOUSE_PRESSED after the click, so only the first event is
    // compared. The assertion keeps front() from being called on an empty list.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), mouse(MOUSE_CLICKED, c.expected, Position(10, 2)))
        << "clicked " << static_cast<int>(c.clicked) << " with " << c.down.size() << " down";
  }
}

// A move is placed by the position in its own event, a held button by the source's current
// position. Pixel (1023, 767) falls in the last cell, (79, 23), and x = -5 gives column 0 rather
// than a negative one. Held buttons come in the order left, middle.
TEST_F(InputManagerTest, HeldButtonsAndMovesComeAtThePointersCell) {
  ScriptedInputSource source;
  source.queue = {moved(1023, 767), moved(-5, 40)};
  source.buttons_down = {PointerButton::MIDDLE, PointerButton::LEFT};
  source.pointer = PixelPoint{130, 70};

  std::vector<Received> expected = {
      mouse(MOUSE_MOVED, MOUSE_BUTTON_UNDEFINED, Position(79, 23)),
      mouse(MOUSE_MOVED, MOUSE_BUTTON_UNDEFINED, Position(0, 1)),
      mouse(MOUSE_PRESSED, MOUSE_LEFT, Position(10, 2)),
      mouse(MOUSE_PRESSED, MOUSE_MIDDLE, Position(10, 2)),
  };
  EXPECT_EQ(iterate(source), expected);
}

// Within one iteration the queue comes first, in its own order, then the held buttons, then the
// held keys. The right button therefore arrives twice, as a click in its place between the two key
// events and as pressed after the queue.
TEST_F(InputManagerTest, QueuedEventsComeBeforeHeldButtonsAndKeys) {
  ScriptedInputSource source;
  source.queue = {keyPressed(KeyCode::D), click(PointerButton::RIGHT, 0, 0),
                  keyReleased(KeyCode::A)};
  source.buttons_down = {PointerButton::RIGHT};
  source.keys_down = {KeyCode::D};

  std::vector<Received> expected = {
      keyboard(KEYBOARD_PRESSED, KEY_D),  mouse(MOUSE_CLICKED, MOUSE_RIGHT, Position(0, 0)),
      keyboard(KEYBOARD_RELEASED, KEY_A), mouse(MOUSE_PRESSED, MOUSE_RIGHT, Position(0, 0)),
      keyboard(KEYBOARD_HELD, KEY_D),
  };
  EXPECT_EQ(iterate(source), expected);
}

// The key at the end shows that reading goes on past the events that give nothing. The lost focus
// is absent because only an InputRecorder is listening here, and it has no interest in focus
// events.
TEST_F(InputManagerTest, OtherWindowEventsAreDropped) {
  ScriptedInputSource source;
  source.queue = {event(InputEvent::OTHER), buttonReleased(PointerButton::LEFT, 1, 1), lostFocus(),
                  keyPressed(KeyCode::Q)};

  EXPECT_EQ(iterate(source), std::vector<Received>({keyboard(KEYBOARD_PRESSED, KEY_Q)}));
}

// Backspace, enter and delete each come with a character of their own (\b, \r and \x7f), but only
// their key events arrive. An object that appends text would otherwise have to filter them out.
// Space and the non-ASCII U+00E9 do arrive as text.
TEST_F(InputManagerTest, TypedCharactersFollowTheirKeysAndControlCharactersStayKeys) {
  new TextAndFocusRecorder(received);
  ScriptedInputSource source;
  source.queue = {keyPressed(KeyCode::B),         textEntered(U'B'),
                  keyPressed(KeyCode::BACKSPACE), textEntered(U'\b'),
                  keyPressed(KeyCode::ENTER),     textEntered(U'\r'),
                  keyPressed(KeyCode::DELETE),    textEntered(U'\x7f'),
                  textEntered(U' '),              textEntered(U'\u00e9'),
                  keyReleased(KeyCode::B)};

  EXPECT_EQ(iterate(source),
            std::vector<Received>({keyboard(KEYBOARD_PRESSED, KEY_B), typed(U'B'),
                                   keyboard(KEYBOARD_PRESSED, KEY_BACKSPACE),
                                   keyboard(KEYBOARD_PRESSED, KEY_RETURN),
                                   keyboard(KEYBOARD_PRESSED, KEY_DELETE), typed(U' '),
                                   typed(U'\u00e9'), keyboard(KEYBOARD_RELEASED, KEY_B)}));
}

// The flag alone decides: A repeats here without a press before it and still arrives as repeated.
// Being down as well, it is also reported as held after the queue.
TEST_F(InputManagerTest, ARepeatedPressIsARepeatNotAPress) {
  ScriptedInputSource source;
  source.queue = {keyPressed(KeyCode::BACKSPACE), keyRepeated(KeyCode::BACKSPACE),
                  keyRepeated(KeyCode::A)};
  source.keys_down = {KeyCode::A};

  EXPECT_EQ(iterate(source), std::vector<Received>({keyboard(KEYBOARD_PRESSED, KEY_BACKSPACE),
                                                    keyboard(KEYBOARD_REPEATED, KEY_BACKSPACE),
                                                    keyboard(KEYBOARD_REPEATED, KEY_A),
                                                    keyboard(KEYBOARD_HELD, KEY_A)}));
}

// The names of keys that had none are the values those keys always arrived with.
TEST_F(InputManagerTest, NewKeyNamesAreTheValuesTheKeysArrivedWith) {
  const struct {
    KeyCode code;
    int name;
    int value;
  } keys[] = {
      {KeyCode::LEFT_ALT, KEY_LEFT_ALT, 136},   {KeyCode::BACKSPACE, KEY_BACKSPACE, 156},
      {KeyCode::DELETE, KEY_DELETE, 163},       {KeyCode::INSERT, KEY_INSERT, 162},
      {KeyCode::HOME, KEY_HOME, 161},           {KeyCode::END, KEY_END, 160},
      {KeyCode::PAGE_UP, KEY_PAGE_UP, 158},     {KeyCode::PAGE_DOWN, KEY_PAGE_DOWN, 159},
      {KeyCode::NUMPAD_0, KEY_NUMPAD_0, 172},   {KeyCode::NUMPAD_9, KEY_NUMPAD_9, 181},
      {KeyCode::HYPHEN, KEY_HYPHEN, 153},       {KeyCode::SEMICOLON, KEY_SEMICOLON, 145},
      {KeyCode::RIGHT_SYSTEM, KEY_RIGHT_SYSTEM, 141}, {KeyCode::F15, KEY_F15, 196},
  };
  for (const auto &key : keys) {
    SCOPED_TRACE(key.value);
    ScriptedInputSource source;
    source.queue = {keyPressed(key.code)};
    // Two separate checks: that the constant has the number, and below, that the key really
    // arrives with that number. Changing the translation or the constant alone fails one of them.
    EXPECT_EQ(key.name, key.value);
    EXPECT_EQ(iterate(source), std::vector<Received>({keyboard(KEYBOARD_PRESSED, key.value)}));
  }
}

// At most one focus event comes per iteration, and only when the focus at the end differs from
// that at the start; it stands at the place of the last change. With the focus lost before, the
// queue gained, lost, Q pressed, gained, Q released gives Q pressed, focus(true), Q released. Lost
// and regained within one iteration gives nothing.
TEST_F(InputManagerTest, FocusChangesReachObjectsInTheirPlaceAndOnlyWhenTheyChangeIt) {
  new TextAndFocusRecorder(received);
  ScriptedInputSource source;
  // Iterations one after another; the window starts with the focus.
  const struct {
    std::string name;
    std::deque<InputEvent> queued;
    std::vector<Received> expected;
  } iterations[] = {
      {"lost and regained at once",
       {keyPressed(KeyCode::P), lostFocus(), gainedFocus(), keyReleased(KeyCode::P)},
       {keyboard(KEYBOARD_PRESSED, KEY_P), keyboard(KEYBOARD_RELEASED, KEY_P)}},
      {"gained while focused", {gainedFocus()}, {}},
      {"lost",
       {keyPressed(KeyCode::P), lostFocus(), keyReleased(KeyCode::P)},
       {keyboard(KEYBOARD_PRESSED, KEY_P), focus(false), keyboard(KEYBOARD_RELEASED, KEY_P)}},
      {"lost again, as a page hidden and then blurred", {lostFocus(), lostFocus()}, {}},
      {"regained, lost, regained",
       {gainedFocus(), lostFocus(), keyPressed(KeyCode::Q), gainedFocus(), keyReleased(KeyCode::Q)},
       {keyboard(KEYBOARD_PRESSED, KEY_Q), focus(true), keyboard(KEYBOARD_RELEASED, KEY_Q)}},
      {"lost and regained again", {lostFocus(), gainedFocus()}, {}},
      {"regained and lost", {gainedFocus(), lostFocus()}, {focus(false)}},
  };
  // The order of the entries matters, because the manager remembers the focus between them:
  // "regained and lost" gives focus(false) only because the entry before it ended with the focus.
  for (const auto &iteration : iterations) {
    source.queue = iteration.queued;
    EXPECT_EQ(iterate(source), iteration.expected) << iteration.name;
  }
}

// One case for each length of UTF-8 sequence, from one byte to four. U+00E9 needs two: its bits
// 00011 101001 go into 110xxxxx 10xxxxxx, which makes C3 A9.
TEST(EventTextTest, GivesTheCharacterAsUtf8) {
  const struct {
    char32_t character;
    std::string text;
  } cases[] = {
      {U'a', "a"},
      {U'\u00e9', "\xc3\xa9"},
      {U'\u20ac', "\xe2\x82\xac"},
      {U'\U0001F600', "\xf0\x9f\x98\x80"},
  };
  for (const auto &c : cases) {
    EventText text;
    text.setCharacter(c.character);
    EXPECT_EQ(c.text, text.getText()) << static_cast<int>(c.character);
  }
}

// Uses no fixture: the answer depends only on the type's name, so no manager has to be started.
TEST(InputManagerValidity, AcceptsTextAndFocusEvents) {
  EXPECT_TRUE(InputManager::getInstance().isValid(TEXT_EVENT));
  EXPECT_TRUE(InputManager::getInstance().isValid(FOCUS_EVENT));
  EXPECT_FALSE(InputManager::getInstance().isValid("vn::Text"));
}

// Queued key events are logged at this level and held keys are not; Z is down without a queued
// event, so its number 25 must not show up. The NUL in the expected line is added as a single
// character, because inside a literal it would end the string there.
TEST_F(InputManagerTest, LogsQueuedKeysAtLevelTen) {
  LogManager::getInstance().setLogLevel(10);
  ScriptedInputSource source;
  source.queue = {keyPressed(KeyCode::SPACE)};
  source.keys_down = {KeyCode::Z};

  iterate(source);

  std::string log = test::readFile(LOGFILE_NAME);
  // KEY_SPACE is 0: printed as a character, it is a NUL byte.
  std::string space_line =
      std::string("InputManager::getInput(): Keyboard event '") + '\0' + "' (57)";
  EXPECT_TRUE(contains(log, space_line));
  EXPECT_FALSE(contains(log, "' (25)")) << "held keys are not logged";
}

// Reading stops at the close event: B stays in the queue, and neither the held C nor the held left
// button is reported, although both are down. A was queued before it and still arrives. The whole
// game is shut down inside getInput(), so the window is gone when the call returns.
TEST_F(InputManagerTest, WindowCloseShutsTheGameDownAndDropsTheRest) {
  ScriptedInputSource source;
  source.queue = {keyPressed(KeyCode::A), closed(), keyPressed(KeyCode::B)};
  source.keys_down = {KeyCode::C};
  source.buttons_down = {PointerButton::LEFT};
  LogManager::getInstance().setLogLevel(1);

  // The capture has to surround the call, since the message is written while getInput() runs.
  testing::internal::CaptureStderr();
  std::vector<Received> got = iterate(source);
  std::string after_log_closed = testing::internal::GetCapturedStderr();

  EXPECT_EQ(got, std::vector<Received>({keyboard(KEYBOARD_PRESSED, KEY_A)}));
  EXPECT_TRUE(GameManager::getInstance().getGameOver());
  EXPECT_EQ(GraphicsManager::getInstance().getWindow(), nullptr);
  EXPECT_FALSE(input.isStarted());
  ASSERT_FALSE(source.queue.empty()) << "the rest of the queue stays unread";
  EXPECT_EQ(source.queue.front().key, KeyCode::B);
  // The game's shutdown closed the log file, so the line goes to stderr.
  EXPECT_TRUE(contains(test::readFile(LOGFILE_NAME), "Graphics Manager stopped"));
  EXPECT_TRUE(
      contains(after_log_closed, "InputManager::getInput(): Window close event. Shutting down."));
}

// The log is still open here, because only the two managers were shut down; that is why both
// messages can be read from the file. Without a window getInput() logs the error and returns.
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
  std::vector<InputEvent> queued;
  std::set<KeyCode> keys_down;
  std::set<PointerButton> buttons_down;
  PixelPoint pointer = {0, 0};
};

// Feeds the same events to two sources: one is also told what is down, the other only sees the
// events and has to work that out. Both must give the same list in each iteration. In the click
// already released, the polled state has no button down, so the kept state must already include
// the release when the click is handled; otherwise the click would arrive as left instead of
// undefined.
TEST_F(InputManagerTest, StateKeptFromEventsGivesTheEventsOfPolling) {
  struct Case {
    std::string name;
    std::vector<RealIteration> iterations;
  };
  const PixelPoint at_10_2 = {130, 70};
  const Case cases[] = {
      {"space held, then released",
       {{{keyPressed(KeyCode::SPACE)}, {KeyCode::SPACE}, {}, {}},
        {{}, {KeyCode::SPACE}, {}, {}},
        {{keyPressed(KeyCode::D)}, {KeyCode::SPACE, KeyCode::D}, {}, {}},
        {{keyReleased(KeyCode::SPACE)}, {KeyCode::D}, {}, {}},
        {{keyReleased(KeyCode::D)}, {}, {}, {}}}},
      {"press and release between iterations",
       {{{keyPressed(KeyCode::W), keyReleased(KeyCode::W)}, {}, {}, {}},
        {{keyPressed(KeyCode::F11), keyPressed(KeyCode::LEFT_ALT)},
         {KeyCode::F11, KeyCode::LEFT_ALT},
         {},
         {}},
        {{keyReleased(KeyCode::F11), keyReleased(KeyCode::LEFT_ALT)}, {}, {}, {}}}},
      {"a click already released reads no button",
       {{{click(PointerButton::LEFT, 130, 70), buttonReleased(PointerButton::LEFT, 130, 70)},
         {},
         {},
         at_10_2}}},
      {"buttons held and dragged",
       {{{moved(20, 20), click(PointerButton::LEFT, 130, 70)}, {}, {PointerButton::LEFT}, at_10_2},
        {{click(PointerButton::RIGHT, 130, 70)},
         {},
         {PointerButton::LEFT, PointerButton::RIGHT},
         at_10_2},
        {{moved(1023, 767), click(PointerButton::MIDDLE, 1023, 767)},
         {},
         {PointerButton::LEFT, PointerButton::RIGHT, PointerButton::MIDDLE},
         {1023, 767}},
        {{buttonReleased(PointerButton::LEFT, 1023, 767), moved(-40, 900)},
         {},
         {PointerButton::RIGHT, PointerButton::MIDDLE},
         {-40, 900}},
        {{buttonReleased(PointerButton::RIGHT, -40, 900),
          buttonReleased(PointerButton::MIDDLE, 0, 0)},
         {},
         {},
         {0, 0}}}},
  };
  for (const Case &c : cases) {
    ScriptedInputSource polled;
    ScriptedInputSource events_only;
    // Lives for the whole case, because what is down in one iteration follows from the events of
    // the earlier ones.
    EventStateInputSource kept(events_only);
    for (std::size_t i = 0; i < c.iterations.size(); i++) {
      const RealIteration &iteration = c.iterations[i];
      polled.queue.assign(iteration.queued.begin(), iteration.queued.end());
      polled.keys_down = iteration.keys_down;
      polled.buttons_down = iteration.buttons_down;
      polled.pointer = iteration.pointer;
      // Copied before the first read, because polling empties the queue. The state in
      // `events_only` is left empty on purpose, so that it cannot supply the answer.
      events_only.queue = polled.queue;

      const std::vector<Received> from_polling = iterateFrom(polled);

      EXPECT_EQ(iterateFrom(kept), from_polling) << c.name << ", iteration " << i + 1;
    }
  }
}

// After the loss neither A nor the left button is reported as held, though no release was ever
// queued for them. The second empty iteration shows that they do not come back. Pressing A again
// then gives only A, so the button is not remembered either.
TEST_F(InputManagerTest, LosingTheFocusReleasesEverythingKept) {
  ScriptedInputSource events;
  EventStateInputSource kept(events);
  events.queue = {keyPressed(KeyCode::A), click(PointerButton::LEFT, 130, 70)};
  iterateFrom(kept);

  // The releases go to the window that took the focus.
  events.queue = {lostFocus()};
  EXPECT_EQ(iterateFrom(kept), std::vector<Received>());
  EXPECT_EQ(iterateFrom(kept), std::vector<Received>());

  events.queue = {keyPressed(KeyCode::A)};
  EXPECT_EQ(iterateFrom(kept), std::vector<Received>({keyboard(KEYBOARD_PRESSED, KEY_A),
                                                      keyboard(KEYBOARD_HELD, KEY_A)}));
}

// The state is taken from the underlying source at the start and again when the focus returns. In
// between it is not: after the loss the source still has enter and the right button down, yet
// nothing is reported. On the regain only S is held, which no key event announced.
TEST_F(InputManagerTest, WhatIsDownBeforeAWindowSawItIsAskedFor) {
  ScriptedInputSource events;
  events.keys_down = {KeyCode::ENTER};
  events.buttons_down = {PointerButton::RIGHT};
  events.pointer = PixelPoint{130, 70};
  EventStateInputSource kept(events);

  // Down before the window opened: no event will ever say so.
  EXPECT_EQ(iterateFrom(kept),
            std::vector<Received>({mouse(MOUSE_PRESSED, MOUSE_RIGHT, Position(10, 2)),
                                   keyboard(KEYBOARD_HELD, KEY_RETURN)}));

  events.queue = {lostFocus()};
  EXPECT_EQ(iterateFrom(kept), std::vector<Received>());

  // Pressed while another window had the focus.
  events.keys_down = {KeyCode::S};
  events.buttons_down = {};
  events.queue = {gainedFocus()};
  EXPECT_EQ(iterateFrom(kept), std::vector<Received>({keyboard(KEYBOARD_HELD, KEY_S)}));
}

// Names are compared exactly: a capital letter, a trailing space or an empty name is refused, and
// so is an event type that other managers may send, such as the step.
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
    // The display and the title have to be set before the base SetUp(), which opens the window.
    // `title` is initialised with the fixture, so it is ready by then.
    setenv("DISPLAY", privateDisplay().getDisplayName().c_str(), 1);
    Config::getInstance().setWindowTitle(title);
    InputManagerTest::SetUp();
  }

  /// SFML keeps its connection to the display until the process exits, so the
  /// server stays up until then; it is stopped with the process.
  static const test::XvfbServer &privateDisplay() {
    // Created on first use and shared by all tests in the process. It is never deleted, so no
    // destructor takes the server away during exit.
    static const test::XvfbServer *const server = new test::XvfbServer;
    return *server;
  }

  // Returns true as soon as `done` accepts everything received so far, false when the time is up.
  // Unlike iterate() it does not clear `received`, so events add up over many short iterations and
  // a test that wants a fresh start clears the list itself. It sets no source either.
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

// The conditions are plain functions because readInputUntil() takes a function pointer, which
// cannot capture. The release and the click are the last things this test needs, so both have to
// be there before it looks at the order.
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
  // Also fails when the key was never held: firstIndexOf() then gives the size of the list, which
  // is larger than any index found.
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

// Makes readInputUntil() go on reading for the full time.
bool never(const std::vector<Received> &) {
  return false;
}

TEST_F(RealWindowInputTest, KeyHeldWhenTheFocusGoesElsewhereIsHeldNoLonger) {
  // The second window's title only adds a suffix, so the searches below anchor the pattern with ^
  // and $ to match one window and not both.
  sf::Window other(sf::VideoMode(200, 100), title + "-other");
  GraphicsManager::getInstance().refreshDisplay();
  const std::string hold = XDOTOOL + " search --sync --name '^" + title +
                           "$' windowfocus --sync sleep 0.2 keydown space >/dev/null 2>&1";
  // Runs in the foreground, unlike in the test above: the key stays down after the command ends,
  // so there is nothing to miss while it runs.
  ASSERT_EQ(std::system(hold.c_str()), 0);
  ASSERT_TRUE(readInputUntil(10, sawSpaceHeld));

  // The release goes to the other window, never to this one.
  const std::string away = XDOTOOL + " search --sync --name '^" + title +
                           "-other$' windowfocus --sync sleep 0.3 keyup space >/dev/null 2>&1";
  ASSERT_EQ(std::system(away.c_str()), 0);
  // The first wait takes in what was queued while the focus moved, which may still include held
  // events. Only what arrives after the list is cleared has to be free of them.
  readInputUntil(0.5, never);
  received.clear();
  readInputUntil(0.5, never);

  EXPECT_FALSE(has(received, keyboard(KEYBOARD_HELD, KEY_SPACE)));
}

// The 7 is the last key the command types, so its release means that all the others have arrived.
bool sawSevenReleased(const std::vector<Received> &events) {
  return has(events, keyboard(KEYBOARD_RELEASED, KEY_7));
}

/// The characters of the text events, in order (all typed here are ASCII).
std::string typedText(const std::vector<Received> &events) {
  std::string text;
  for (const Received &event : events) {
    if (event.type == TEXT_EVENT) {
      text += static_cast<char>(event.code);
    }
  }
  return text;
}

/// The keys of the events with `action`, in order.
std::vector<int> keysWith(KeyboardAction action, const std::vector<Received> &events) {
  std::vector<int> keys;
  for (const Received &event : events) {
    if (event.type == KEYBOARD_EVENT && event.action == action) {
      keys.push_back(event.code);
    }
  }
  return keys;
}

TEST_F(RealWindowInputTest, RealKeysTypeTextWithShiftAndCapsLockAndEveryKeyHasItsName) {
  new TextAndFocusRecorder(received);
  GraphicsManager::getInstance().refreshDisplay();
  const std::string command = XDOTOOL + " search --sync --name '^" + title +
                              "$' windowfocus --sync sleep 0.2 key a shift+b Caps_Lock c "
                              "Caps_Lock BackSpace Delete Insert Home End Prior Next KP_Divide "
                              "minus bracketleft 7 >/dev/null 2>&1 &";
  ASSERT_EQ(std::system(command.c_str()), 0);

  ASSERT_TRUE(readInputUntil(10, sawSevenReleased));

  // Shift gives B and caps lock gives C; the second Caps_Lock turns it off again. Backspace,
  // delete and the navigation keys add no text, and the keypad's divide key types a slash.
  EXPECT_EQ("aBC/-[7", typedText(received));
  std::vector<int> pressed = keysWith(KEYBOARD_PRESSED, received);
  const std::vector<int> named = {KEY_BACKSPACE, KEY_DELETE,    KEY_INSERT, KEY_HOME,
                                  KEY_END,       KEY_PAGE_UP,   KEY_PAGE_DOWN, KEY_DIVIDE,
                                  KEY_HYPHEN,    KEY_LEFT_BRACKET, KEY_7};
  // Drops the presses before the first backspace, which include shift and caps lock beside the
  // letters. If backspace never arrived, everything is erased and the comparison fails.
  pressed.erase(pressed.begin(), std::find(pressed.begin(), pressed.end(), KEY_BACKSPACE));
  EXPECT_EQ(named, pressed);
}

bool sawBackspaceReleased(const std::vector<Received> &events) {
  return has(events, keyboard(KEYBOARD_RELEASED, KEY_BACKSPACE));
}

// Holds the key for the same time with repeat off and then on. Both rounds must give exactly one
// press, and only the second any repeats.
TEST_F(RealWindowInputTest, AHeldKeyRepeatsOnlyWithKeyRepeatOn) {
  GraphicsManager::getInstance().refreshDisplay();
  // Longer than the X server's delay before the first repeat (660 ms by default).
  const std::string hold = XDOTOOL + " search --sync --name '^" + title +
                           "$' windowfocus --sync sleep 0.2 keydown BackSpace sleep 1.5 "
                           "keyup BackSpace >/dev/null 2>&1 &";
  for (bool repeat : {false, true}) {
    SCOPED_TRACE(repeat ? "repeat on" : "repeat off");
    received.clear();
    input.setKeyRepeat(repeat);
    ASSERT_EQ(std::system(hold.c_str()), 0);
    // Waiting for the release also ends the round: the key is up again before the next one clears
    // the list and changes the setting.
    ASSERT_TRUE(readInputUntil(10, sawBackspaceReleased));

    EXPECT_EQ(std::vector<int>{KEY_BACKSPACE}, keysWith(KEYBOARD_PRESSED, received));
    EXPECT_EQ(repeat, !keysWith(KEYBOARD_REPEATED, received).empty());
  }
}

// Looks for the gain only after the first loss, because the command starts by focusing this window
// and that can give a focus(true) of its own. The size check comes first so that the search never
// starts past the end.
bool sawFocusBack(const std::vector<Received> &events) {
  const std::size_t lost = firstIndexOf(events, focus(false));
  return lost < events.size() &&
         std::find(events.begin() + static_cast<std::ptrdiff_t>(lost), events.end(), focus(true)) !=
             events.end();
}

bool sawFocusChange(const std::vector<Received> &events) {
  return has(events, focus(false)) || has(events, focus(true));
}

TEST_F(RealWindowInputTest, AWindowNobodyTouchesHearsOfNoFocusChange) {
  new TextAndFocusRecorder(received);
  GraphicsManager::getInstance().refreshDisplay();

  // Here running out of time is the expected result: a full second without any focus event, not
  // even one for the window opening.
  EXPECT_FALSE(readInputUntil(1, sawFocusChange)) << ::testing::PrintToString(received);
}

TEST_F(RealWindowInputTest, LosingAndRegainingTheFocusReachObjects) {
  new TextAndFocusRecorder(received);
  sf::Window other(sf::VideoMode(200, 100), title + "-other");
  GraphicsManager::getInstance().refreshDisplay();
  // The pauses keep the loss and the return in different iterations, which are about 10 ms apart;
  // within a single one they would cancel out and no object would hear of either. For the same
  // reason the command runs in the background, so that input is read while the focus is away.
  const std::string away_and_back =
      XDOTOOL + " search --sync --name '^" + title + "$' windowfocus --sync sleep 0.3 search --sync --name '^" +
      title + "-other$' windowfocus --sync sleep 0.3 search --sync --name '^" + title +
      "$' windowfocus --sync >/dev/null 2>&1 &";
  ASSERT_EQ(std::system(away_and_back.c_str()), 0);

  EXPECT_TRUE(readInputUntil(10, sawFocusBack));
}

} // namespace
} // namespace vn
