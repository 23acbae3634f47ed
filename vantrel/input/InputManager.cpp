#include "vantrel/input/InputManager.h"

#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/EventMouse.h"
#include "vantrel/input/InputSource.h"
#include "vantrel/input/Key.h"
#include "vantrel/input/Mouse.h"

namespace vn {

namespace {

// SFML key codes without an engine name arrive shifted by this much.
const int UNNAMED_KEY_OFFSET = 97;

struct KeyName {
  sf::Keyboard::Key sfml_key;
  Key key;
};

// The keys whose state is read every iteration, in the order they are reported.
const KeyName SCANNED_KEYS[] = {
    {sf::Keyboard::Up, KEY_UP_ARROW},
    {sf::Keyboard::Down, KEY_DOWN_ARROW},
    {sf::Keyboard::Left, KEY_LEFT_ARROW},
    {sf::Keyboard::Right, KEY_RIGHT_ARROW},
    {sf::Keyboard::Space, KEY_SPACE},
    {sf::Keyboard::Return, KEY_RETURN},
    {sf::Keyboard::Tab, KEY_TAB},
    {sf::Keyboard::Escape, KEY_ESCAPE},
    {sf::Keyboard::Pause, KEY_PAUSE},
    {sf::Keyboard::Subtract, KEY_MINUS},
    {sf::Keyboard::Add, KEY_PLUS},
    {sf::Keyboard::Tilde, KEY_TILDE},
    {sf::Keyboard::Period, KEY_PERIOD},
    {sf::Keyboard::Comma, KEY_COMMA},
    {sf::Keyboard::Slash, KEY_SLASH},
    {sf::Keyboard::LControl, KEY_LEFT_CONTROL},
    {sf::Keyboard::RControl, KEY_RIGHT_CONTROL},
    {sf::Keyboard::LShift, KEY_LEFT_SHIFT},
    {sf::Keyboard::RShift, KEY_RIGHT_SHIFT},
    {sf::Keyboard::F1, KEY_F1},
    {sf::Keyboard::F2, KEY_F2},
    {sf::Keyboard::F3, KEY_F3},
    {sf::Keyboard::F4, KEY_F4},
    {sf::Keyboard::F5, KEY_F5},
    {sf::Keyboard::F6, KEY_F6},
    {sf::Keyboard::F7, KEY_F7},
    {sf::Keyboard::F8, KEY_F8},
    {sf::Keyboard::F9, KEY_F9},
    {sf::Keyboard::F10, KEY_F10},
    {sf::Keyboard::A, KEY_A},
    {sf::Keyboard::B, KEY_B},
    {sf::Keyboard::C, KEY_C},
    {sf::Keyboard::D, KEY_D},
    {sf::Keyboard::E, KEY_E},
    {sf::Keyboard::F, KEY_F},
    {sf::Keyboard::G, KEY_G},
    {sf::Keyboard::H, KEY_H},
    {sf::Keyboard::I, KEY_I},
    {sf::Keyboard::J, KEY_J},
    {sf::Keyboard::K, KEY_K},
    {sf::Keyboard::L, KEY_L},
    {sf::Keyboard::M, KEY_M},
    {sf::Keyboard::N, KEY_N},
    {sf::Keyboard::O, KEY_O},
    {sf::Keyboard::P, KEY_P},
    {sf::Keyboard::Q, KEY_Q},
    {sf::Keyboard::R, KEY_R},
    {sf::Keyboard::S, KEY_S},
    {sf::Keyboard::T, KEY_T},
    {sf::Keyboard::U, KEY_U},
    {sf::Keyboard::V, KEY_V},
    {sf::Keyboard::W, KEY_W},
    {sf::Keyboard::X, KEY_X},
    {sf::Keyboard::Y, KEY_Y},
    {sf::Keyboard::Z, KEY_Z},
    {sf::Keyboard::Num1, KEY_1},
    {sf::Keyboard::Num2, KEY_2},
    {sf::Keyboard::Num3, KEY_3},
    {sf::Keyboard::Num4, KEY_4},
    {sf::Keyboard::Num5, KEY_5},
    {sf::Keyboard::Num6, KEY_6},
    {sf::Keyboard::Num7, KEY_7},
    {sf::Keyboard::Num8, KEY_8},
    {sf::Keyboard::Num9, KEY_9},
    {sf::Keyboard::Num0, KEY_0},
};

// Named keys that arrive only as pressed and released events.
const KeyName UNSCANNED_KEYS[] = {
    {sf::Keyboard::F11, KEY_F11},
    {sf::Keyboard::F12, KEY_F12},
};

// Checked in this order; each one found down overrides the ones before it.
const sf::Mouse::Button HELD_BUTTONS[] = {sf::Mouse::Left, sf::Mouse::Right, sf::Mouse::Middle};

template <std::size_t N> const KeyName *findKey(const KeyName (&names)[N], int sfml_code) {
  for (const KeyName &name : names) {
    if (name.sfml_key == sfml_code) {
      return &name;
    }
  }
  return nullptr;
}

int translateKey(int sfml_code) {
  const KeyName *name = findKey(SCANNED_KEYS, sfml_code);
  if (name == nullptr) {
    name = findKey(UNSCANNED_KEYS, sfml_code);
  }
  return name != nullptr ? name->key : sfml_code + UNNAMED_KEY_OFFSET;
}

Position toCell(int pixel_x, int pixel_y) {
  return pixelsToSpaces(Position(pixel_x, pixel_y));
}

void sendKey(const sf::Event::KeyEvent &key_event, KeyboardAction action) {
  int sfml_code = key_event.code;
  int key = translateKey(sfml_code);
  LogManager::getInstance().writeLog(
      LOG_TRACE, "InputManager::getInput(): Keyboard event '%c' (%d)", key, sfml_code);
  EventKeyboard keyboard;
  keyboard.setKey(key);
  keyboard.setKeyboardAction(action);
  InputManager::getInstance().onEvent(&keyboard);
}

void sendMove(const sf::Event::MouseMoveEvent &move) {
  EventMouse mouse;
  mouse.setMouseAction(MOUSE_MOVED);
  mouse.setMousePosition(toCell(move.x, move.y));
  InputManager::getInstance().onEvent(&mouse);
}

void sendClick(const sf::Event::MouseButtonEvent &click, const InputSource &source) {
  EventMouse mouse;
  mouse.setMouseAction(MOUSE_CLICKED);
  if (click.button == sf::Mouse::Right) {
    mouse.setMouseButton(MOUSE_RIGHT);
  }
  if (source.isButtonPressed(sf::Mouse::Left)) {
    mouse.setMouseButton(MOUSE_LEFT);
  }
  if (source.isButtonPressed(sf::Mouse::Middle)) {
    mouse.setMouseButton(MOUSE_MIDDLE);
  }
  mouse.setMousePosition(toCell(click.x, click.y));
  InputManager::getInstance().onEvent(&mouse);
}

void sendHeldButtons(const InputSource &source) {
  sf::Vector2i pointer = source.getMousePosition();
  EventMouse mouse;
  mouse.setMouseAction(MOUSE_PRESSED);
  mouse.setMousePosition(toCell(pointer.x, pointer.y));
  for (sf::Mouse::Button button : HELD_BUTTONS) {
    if (source.isButtonPressed(button)) {
      // Engine buttons share SFML's numbers.
      mouse.setMouseButton(button);
      InputManager::getInstance().onEvent(&mouse);
    }
  }
}

void sendHeldKeys(const InputSource &source) {
  for (const KeyName &name : SCANNED_KEYS) {
    if (source.isKeyPressed(name.sfml_key)) {
      EventKeyboard keyboard;
      keyboard.setKey(name.key);
      keyboard.setKeyboardAction(KEYBOARD_HELD);
      InputManager::getInstance().onEvent(&keyboard);
    }
  }
}

// False when the window was closed: the game is shut down and the rest of
// this iteration's input is dropped.
bool sendQueuedEvents(InputSource &source) {
  sf::Event event;
  while (source.pollEvent(event)) {
    switch (event.type) {
    case sf::Event::Closed:
      // Shutting the game down also closes the window the source reads.
      GameManager::getInstance().shutDown();
      LogManager::getInstance().writeLog(
          LOG_PROGRESS, "InputManager::getInput(): Window close event. Shutting down.");
      return false;
    case sf::Event::KeyPressed:
      sendKey(event.key, KEYBOARD_PRESSED);
      break;
    case sf::Event::KeyReleased:
      sendKey(event.key, KEYBOARD_RELEASED);
      break;
    case sf::Event::MouseMoved:
      sendMove(event.mouseMove);
      break;
    case sf::Event::MouseButtonPressed:
      sendClick(event.mouseButton, source);
      break;
    default:
      break;
    }
  }
  return true;
}

void readInput(InputSource &source) {
  if (!sendQueuedEvents(source)) {
    return;
  }
  sendHeldButtons(source);
  sendHeldKeys(source);
}

} // namespace

InputManager::InputManager() : input_source(nullptr), source_window(nullptr) {
  setType("InputManager");
}

InputManager &InputManager::getInstance() {
  static InputManager instance;
  return instance;
}

bool InputManager::isValid(std::string event_type) const {
  return event_type == KEYBOARD_EVENT || event_type == MOUSE_EVENT;
}

int InputManager::startUp() {
  LogManager &log = LogManager::getInstance();
  GraphicsManager &graphics = GraphicsManager::getInstance();
  if (!graphics.isStarted()) {
    log.writeLog("InputManager::startUp(): Error starting InputManager. GraphicsManager must be "
                 "started first.");
    return -1;
  }
  // Whatever was kept from an earlier window says nothing about this one.
  source_window = nullptr;
  sf::Window *window = graphics.getInputWindow();
  if (window != nullptr) {
    window->setKeyRepeatEnabled(false);
    log.writeLog(LOG_NOTICE, "InputManager::startUp(): Keyboard repeated disabled.");
  } else {
    log.writeLog("InputManager::getInput(): Warning - GraphicsManager unexpectedly returned null "
                 "window! Cannot disable keyboard repeat.");
  }
  Manager::startUp();
  log.writeLog(LOG_DETAIL, "InputManager::startUp(): successfully started.");
  return 0;
}

void InputManager::shutDown() {
  sf::Window *window = GraphicsManager::getInstance().getInputWindow();
  if (window != nullptr) {
    window->setKeyRepeatEnabled(true);
    LogManager::getInstance().writeLog(LOG_NOTICE,
                                       "InputManager::shutDown(): Keyboard repeat enabled.");
  }
  Manager::shutDown();
}

void InputManager::setInputSource(InputSource *source) {
  input_source = source;
}

void InputManager::getInput() {
  if (input_source != nullptr) {
    readInput(*input_source);
    return;
  }
  sf::Window *window = GraphicsManager::getInstance().getInputWindow();
  if (window == nullptr) {
    LogManager::getInstance().writeLog(
        "InputManager::getInput(): GraphicsManager unexpectedly returned null window!");
    return;
  }
  readInput(windowSource(*window));
}

InputSource &InputManager::windowSource(sf::Window &window) {
  if (source_window != &window) {
    // A new window: nothing is known to be down in it yet.
    window_state.reset();
    window_events = std::make_unique<WindowInputSource>(window);
    window_state = std::make_unique<EventStateInputSource>(*window_events);
    source_window = &window;
  }
  return *window_state;
}

} // namespace vn
