/*
 * Turns raw window input into engine events and hands them to registered objects through the
 * manager's own onEvent. getInput picks a source, either the one set by setInputSource or the
 * window's surface, and passes it to readInput, which sends the queued events first and then polls
 * the source for held buttons and keys. The free functions here build the events, and reach the
 * manager through getInstance. The `focused` member is passed by reference down to queuedEvents,
 * which compares new focus changes with it and updates it. The graphics manager must be started
 * before startUp.
 */
#include "vantrel/input/InputManager.h"

#include <algorithm>
#include <vector>

#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/input/EventFocus.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/EventMouse.h"
#include "vantrel/input/EventText.h"
#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/InputSource.h"
#include "vantrel/input/Key.h"
#include "vantrel/input/Mouse.h"

namespace vn {

namespace {

// Pairs a platform key code with the engine's name for it. Translation looks an entry up by
// `code`, while the held-key scan walks the entries in table order.
struct KeyName {
  KeyCode code;
  Key key;
};

// The keys whose state is read every iteration, in the order they are reported.
const KeyName SCANNED_KEYS[] = {
    {KeyCode::UP, KEY_UP_ARROW},
    {KeyCode::DOWN, KEY_DOWN_ARROW},
    {KeyCode::LEFT, KEY_LEFT_ARROW},
    {KeyCode::RIGHT, KEY_RIGHT_ARROW},
    {KeyCode::SPACE, KEY_SPACE},
    {KeyCode::ENTER, KEY_RETURN},
    {KeyCode::TAB, KEY_TAB},
    {KeyCode::ESCAPE, KEY_ESCAPE},
    {KeyCode::PAUSE, KEY_PAUSE},
    {KeyCode::SUBTRACT, KEY_MINUS},
    {KeyCode::ADD, KEY_PLUS},
    {KeyCode::TILDE, KEY_TILDE},
    {KeyCode::PERIOD, KEY_PERIOD},
    {KeyCode::COMMA, KEY_COMMA},
    {KeyCode::SLASH, KEY_SLASH},
    {KeyCode::LEFT_CONTROL, KEY_LEFT_CONTROL},
    {KeyCode::RIGHT_CONTROL, KEY_RIGHT_CONTROL},
    {KeyCode::LEFT_SHIFT, KEY_LEFT_SHIFT},
    {KeyCode::RIGHT_SHIFT, KEY_RIGHT_SHIFT},
    {KeyCode::F1, KEY_F1},
    {KeyCode::F2, KEY_F2},
    {KeyCode::F3, KEY_F3},
    {KeyCode::F4, KEY_F4},
    {KeyCode::F5, KEY_F5},
    {KeyCode::F6, KEY_F6},
    {KeyCode::F7, KEY_F7},
    {KeyCode::F8, KEY_F8},
    {KeyCode::F9, KEY_F9},
    {KeyCode::F10, KEY_F10},
    {KeyCode::A, KEY_A},
    {KeyCode::B, KEY_B},
    {KeyCode::C, KEY_C},
    {KeyCode::D, KEY_D},
    {KeyCode::E, KEY_E},
    {KeyCode::F, KEY_F},
    {KeyCode::G, KEY_G},
    {KeyCode::H, KEY_H},
    {KeyCode::I, KEY_I},
    {KeyCode::J, KEY_J},
    {KeyCode::K, KEY_K},
    {KeyCode::L, KEY_L},
    {KeyCode::M, KEY_M},
    {KeyCode::N, KEY_N},
    {KeyCode::O, KEY_O},
    {KeyCode::P, KEY_P},
    {KeyCode::Q, KEY_Q},
    {KeyCode::R, KEY_R},
    {KeyCode::S, KEY_S},
    {KeyCode::T, KEY_T},
    {KeyCode::U, KEY_U},
    {KeyCode::V, KEY_V},
    {KeyCode::W, KEY_W},
    {KeyCode::X, KEY_X},
    {KeyCode::Y, KEY_Y},
    {KeyCode::Z, KEY_Z},
    {KeyCode::NUM_1, KEY_1},
    {KeyCode::NUM_2, KEY_2},
    {KeyCode::NUM_3, KEY_3},
    {KeyCode::NUM_4, KEY_4},
    {KeyCode::NUM_5, KEY_5},
    {KeyCode::NUM_6, KEY_6},
    {KeyCode::NUM_7, KEY_7},
    {KeyCode::NUM_8, KEY_8},
    {KeyCode::NUM_9, KEY_9},
    {KeyCode::NUM_0, KEY_0},
};

// Named keys that arrive only as pressed and released events.
const KeyName UNSCANNED_KEYS[] = {
    {KeyCode::F11, KEY_F11},
    {KeyCode::F12, KEY_F12},
};

// Below it, control characters, which are read as keys; at it, Delete.
const char32_t FIRST_PRINTABLE = 0x20;
// Delete needs its own test because its value, 0x7F, lies above FIRST_PRINTABLE.
const char32_t DELETE_CHARACTER = 0x7F;

// Checked in this order; each one found down overrides the ones before it.
const PointerButton HELD_BUTTONS[] = {PointerButton::LEFT, PointerButton::RIGHT,
                                     PointerButton::MIDDLE};

// Taking the array by reference lets the compiler deduce its length, so the search follows a table
// that grows or shrinks. The result points into the table itself, and is null when the code isn't
// there.
template <std::size_t N> const KeyName *findKey(const KeyName (&names)[N], KeyCode code) {
  for (const KeyName &name : names) {
    if (name.code == code) {
      return &name;
    }
  }
  return nullptr;
}

// Tries the scanned keys, then F11 and F12, and otherwise shifts the code by UNNAMED_KEY_OFFSET.
// An unlisted key of code 5 becomes 102. KEY_0 is 66, so shifted codes of 0 or more start at 97,
// clear of the named keys.
int translateKey(KeyCode code) {
  const KeyName *name = findKey(SCANNED_KEYS, code);
  if (name == nullptr) {
    name = findKey(UNSCANNED_KEYS, code);
  }
  return name != nullptr ? name->key : static_cast<int>(code) + UNNAMED_KEY_OFFSET;
}

Position toCell(int pixel_x, int pixel_y) {
  return pixelsToSpaces(Position(pixel_x, pixel_y));
}

// The event is a local object that ends with this call, so a receiver must copy what it needs
// rather than keep the pointer. The same holds for the other send functions.
void sendKey(KeyCode code, KeyboardAction action) {
  int key = translateKey(code);
  LogManager::getInstance().writeLog(LOG_TRACE, "InputManager::getInput(): Keyboard event '%c' (%d)",
                                     key, static_cast<int>(code));
  EventKeyboard keyboard;
  keyboard.setKey(key);
  keyboard.setKeyboardAction(action);
  InputManager::getInstance().onEvent(&keyboard);
}

// Drops control characters so that a key such as Enter (0x0D) doesn't arrive both as a key and as
// text; 'a' (0x61) passes.
void sendText(char32_t character) {
  if (character < FIRST_PRINTABLE || character == DELETE_CHARACTER) {
    return;
  }
  EventText text;
  text.setCharacter(character);
  InputManager::getInstance().onEvent(&text);
}

void sendFocus(bool focused) {
  const EventFocus focus(focused);
  InputManager::getInstance().onEvent(&focus);
}

// The button is left as the constructor set it, undefined, which is how a move is told from a
// click or a hold.
void sendMove(PixelPoint pointer) {
  EventMouse mouse;
  mouse.setMouseAction(MOUSE_MOVED);
  mouse.setMousePosition(toCell(pointer.x, pointer.y));
  InputManager::getInstance().onEvent(&mouse);
}

void sendClick(const InputEvent &click, const InputSource &source) {
  EventMouse mouse;
  mouse.setMouseAction(MOUSE_CLICKED);
  if (click.button == PointerButton::RIGHT) {
    mouse.setMouseButton(MOUSE_RIGHT);
  }
  if (source.isButtonPressed(PointerButton::LEFT)) {
    mouse.setMouseButton(MOUSE_LEFT);
  }
  if (source.isButtonPressed(PointerButton::MIDDLE)) {
    mouse.setMouseButton(MOUSE_MIDDLE);
  }
  // The position comes from the event, not from the source's current pointer, which may have moved
  // on since the click.
  mouse.setMousePosition(toCell(click.pointer.x, click.pointer.y));
  InputManager::getInstance().onEvent(&mouse);
}

// Sends one event for each button that is down, reusing a single object in which only the button
// changes. With left and right down, two events go out, left first, both with the same cell.
void sendHeldButtons(const InputSource &source) {
  const PixelPoint pointer = source.getMousePosition();
  EventMouse mouse;
  mouse.setMouseAction(MOUSE_PRESSED);
  mouse.setMousePosition(toCell(pointer.x, pointer.y));
  for (PointerButton button : HELD_BUTTONS) {
    if (source.isButtonPressed(button)) {
      // Engine buttons share the platform's numbers.
      mouse.setMouseButton(static_cast<MouseButton>(button));
      InputManager::getInstance().onEvent(&mouse);
    }
  }
}

// Works from the key state, not from the queue, so a key stays reported without new events. Only
// keys in SCANNED_KEYS can be reported as held; moving a key out of that table ends its held
// events.
void sendHeldKeys(const InputSource &source) {
  for (const KeyName &name : SCANNED_KEYS) {
    if (source.isKeyPressed(name.code)) {
      EventKeyboard keyboard;
      keyboard.setKey(name.key);
      keyboard.setKeyboardAction(KEYBOARD_HELD);
      InputManager::getInstance().onEvent(&keyboard);
    }
  }
}

bool isFocusChange(const InputEvent &event) {
  return event.type == InputEvent::FOCUS_LOST || event.type == InputEvent::FOCUS_GAINED;
}

// The iteration's queued events up to a window close (the window is closed
// by then, and the rest is left unread), with its focus changes cut down to
// the net change from `focused`, which follows it: a loss and a regain within
// one iteration (as a bare X server makes when the window takes the focus at
// its start), or a loss the page reports twice (hidden, then blurred), change
// nothing. The change that stays keeps its place.
std::vector<InputEvent> queuedEvents(InputSource &source, bool &focused) {
  // The whole queue is read before anything is sent, because the net focus change is known only
  // once the last change has been seen.
  std::vector<InputEvent> events;
  InputEvent event;
  while (source.pollEvent(event)) {
    events.push_back(event);
    if (event.type == InputEvent::CLOSED) {
      break;
    }
  }
  // Searching from the back finds the latest focus change, which alone decides the final state.
  const auto last_change = std::find_if(events.rbegin(), events.rend(), isFocusChange);
  if (last_change == events.rend()) {
    return events;
  }
  const bool now_focused = last_change->type == InputEvent::FOCUS_GAINED;
  // Turns the reverse iterator into a forward index: with 5 events and the last change at index 3,
  // rend is 4 steps away, and 4 - 1 gives 3.
  const auto change_index = static_cast<std::size_t>(events.rend() - last_change - 1);
  // The size serves as an index that no event has, so the loop below then drops all the focus
  // changes. Starting focused, a loss, a key press and a regain leave only the key press; a loss,
  // a regain and a loss leave the last loss.
  const std::size_t kept_change = now_focused != focused ? change_index : events.size();
  focused = now_focused;
  std::vector<InputEvent> kept;
  for (std::size_t index = 0; index < events.size(); index++) {
    if (index == kept_change || !isFocusChange(events[index])) {
      kept.push_back(events[index]);
    }
  }
  return kept;
}

// False when the window was closed: the game is shut down and the rest of
// this iteration's input is dropped.
bool sendQueuedEvents(InputSource &source, bool &focused) {
  // queuedEvents runs once, before the loop, so `focused` already holds the iteration's final
  // state when the first event is sent.
  for (const InputEvent &event : queuedEvents(source, focused)) {
    switch (event.type) {
    case InputEvent::CLOSED:
      // Shutting the game down also closes the window the source reads.
      GameManager::getInstance().shutDown();
      LogManager::getInstance().writeLog(
          LOG_PROGRESS, "InputManager::getInput(): Window close event. Shutting down.");
      return false;
    case InputEvent::KEY_PRESSED:
      sendKey(event.key, event.repeated ? KEYBOARD_REPEATED : KEYBOARD_PRESSED);
      break;
    case InputEvent::TEXT_ENTERED:
      sendText(event.character);
      break;
    case InputEvent::FOCUS_LOST:
    case InputEvent::FOCUS_GAINED:
      sendFocus(event.type == InputEvent::FOCUS_GAINED);
      break;
    case InputEvent::KEY_RELEASED:
      sendKey(event.key, KEYBOARD_RELEASED);
      break;
    case InputEvent::POINTER_MOVED:
      sendMove(event.pointer);
      break;
    case InputEvent::BUTTON_PRESSED:
      sendClick(event, source);
      break;
    // Other event types are read off the queue and ignored.
    default:
      break;
    }
  }
  return true;
}

// Queued events go first, so a key that went down in this iteration is reported as pressed before
// it is reported as held. After a window close the held state isn't asked for, as the window
// behind the source is gone.
void readInput(InputSource &source, bool &focused) {
  if (!sendQueuedEvents(source, focused)) {
    return;
  }
  sendHeldButtons(source);
  sendHeldKeys(source);
}

} // namespace

InputManager::InputManager() : input_source(nullptr), focused(true) {
  setType("InputManager");
}

InputManager &InputManager::getInstance() {
  static InputManager instance;
  return instance;
}

// These are the four event types sent from here; a new one has to be added to this test to count
// as valid.
bool InputManager::isValid(std::string event_type) const {
  return event_type == KEYBOARD_EVENT || event_type == MOUSE_EVENT || event_type == TEXT_EVENT ||
         event_type == FOCUS_EVENT;
}

// Returns -1 before changing anything if graphics isn't started. A missing surface only logs a
// warning, and the start still succeeds.
int InputManager::startUp() {
  LogManager &log = LogManager::getInstance();
  GraphicsManager &graphics = GraphicsManager::getInstance();
  if (!graphics.isStarted()) {
    log.writeLog("InputManager::startUp(): Error starting InputManager. GraphicsManager must be "
                 "started first.");
    return -1;
  }
  CellSurface *surface = graphics.getSurface();
  if (surface != nullptr) {
    surface->setKeyRepeat(false);
    log.writeLog(LOG_NOTICE, "InputManager::startUp(): Keyboard repeated disabled.");
  } else {
    log.writeLog("InputManager::getInput(): Warning - GraphicsManager unexpectedly returned null "
                 "window! Cannot disable keyboard repeat.");
  }
  // A window starts with the focus.
  focused = true;
  Manager::startUp();
  log.writeLog(LOG_DETAIL, "InputManager::startUp(): successfully started.");
  return 0;
}

// Turns key repeat back on whatever setKeyRepeat last chose. The input source stays set, so a
// later startUp goes on reading from it.
void InputManager::shutDown() {
  CellSurface *surface = GraphicsManager::getInstance().getSurface();
  if (surface != nullptr) {
    surface->setKeyRepeat(true);
    LogManager::getInstance().writeLog(LOG_NOTICE,
                                       "InputManager::shutDown(): Keyboard repeat enabled.");
  }
  Manager::shutDown();
}

// The choice goes straight to the current surface and isn't remembered here, so a startUp
// afterwards turns repeat off again.
void InputManager::setKeyRepeat(bool repeat) {
  CellSurface *surface = GraphicsManager::getInstance().getSurface();
  if (surface == nullptr) {
    LogManager::getInstance().writeLog("InputManager::setKeyRepeat(): no window to set.");
    return;
  }
  surface->setKeyRepeat(repeat);
}

// Only the pointer is kept, and `focused` isn't reset, so focus changes from the new source are
// compared with the state left by the old one.
void InputManager::setInputSource(InputSource *source) {
  input_source = source;
}

// A source that was set takes precedence and needs no window at all. Otherwise the surface is
// fetched anew on each call, and without one the call logs and sends nothing.
void InputManager::getInput() {
  if (input_source != nullptr) {
    readInput(*input_source, focused);
    return;
  }
  CellSurface *surface = GraphicsManager::getInstance().getSurface();
  if (surface == nullptr) {
    LogManager::getInstance().writeLog(
        "InputManager::getInput(): GraphicsManager unexpectedly returned null window!");
    return;
  }
  readInput(surface->getInputSource(), focused);
}

} // namespace vn
