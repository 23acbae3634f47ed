#include "vantrel/platform/web/DomKeyCode.h"

namespace vn {

namespace {

struct DomKey {
  const char *dom_code;
  KeyCode key;
};

// Both Enter keys are one key to the engine, as on the desktop.
const DomKey DOM_KEYS[] = {
    {"KeyA", KeyCode::A},
    {"KeyB", KeyCode::B},
    {"KeyC", KeyCode::C},
    {"KeyD", KeyCode::D},
    {"KeyE", KeyCode::E},
    {"KeyF", KeyCode::F},
    {"KeyG", KeyCode::G},
    {"KeyH", KeyCode::H},
    {"KeyI", KeyCode::I},
    {"KeyJ", KeyCode::J},
    {"KeyK", KeyCode::K},
    {"KeyL", KeyCode::L},
    {"KeyM", KeyCode::M},
    {"KeyN", KeyCode::N},
    {"KeyO", KeyCode::O},
    {"KeyP", KeyCode::P},
    {"KeyQ", KeyCode::Q},
    {"KeyR", KeyCode::R},
    {"KeyS", KeyCode::S},
    {"KeyT", KeyCode::T},
    {"KeyU", KeyCode::U},
    {"KeyV", KeyCode::V},
    {"KeyW", KeyCode::W},
    {"KeyX", KeyCode::X},
    {"KeyY", KeyCode::Y},
    {"KeyZ", KeyCode::Z},
    {"Digit0", KeyCode::NUM_0},
    {"Digit1", KeyCode::NUM_1},
    {"Digit2", KeyCode::NUM_2},
    {"Digit3", KeyCode::NUM_3},
    {"Digit4", KeyCode::NUM_4},
    {"Digit5", KeyCode::NUM_5},
    {"Digit6", KeyCode::NUM_6},
    {"Digit7", KeyCode::NUM_7},
    {"Digit8", KeyCode::NUM_8},
    {"Digit9", KeyCode::NUM_9},
    {"Escape", KeyCode::ESCAPE},
    {"ControlLeft", KeyCode::LEFT_CONTROL},
    {"ShiftLeft", KeyCode::LEFT_SHIFT},
    {"AltLeft", KeyCode::LEFT_ALT},
    {"MetaLeft", KeyCode::LEFT_SYSTEM},
    {"ControlRight", KeyCode::RIGHT_CONTROL},
    {"ShiftRight", KeyCode::RIGHT_SHIFT},
    {"AltRight", KeyCode::RIGHT_ALT},
    {"MetaRight", KeyCode::RIGHT_SYSTEM},
    {"ContextMenu", KeyCode::MENU},
    {"BracketLeft", KeyCode::LEFT_BRACKET},
    {"BracketRight", KeyCode::RIGHT_BRACKET},
    {"Semicolon", KeyCode::SEMICOLON},
    {"Comma", KeyCode::COMMA},
    {"Period", KeyCode::PERIOD},
    {"Quote", KeyCode::QUOTE},
    {"Slash", KeyCode::SLASH},
    {"Backslash", KeyCode::BACKSLASH},
    {"Backquote", KeyCode::TILDE},
    {"Equal", KeyCode::EQUAL},
    {"Minus", KeyCode::HYPHEN},
    {"Space", KeyCode::SPACE},
    {"Enter", KeyCode::ENTER},
    {"NumpadEnter", KeyCode::ENTER},
    {"Backspace", KeyCode::BACKSPACE},
    {"Tab", KeyCode::TAB},
    {"PageUp", KeyCode::PAGE_UP},
    {"PageDown", KeyCode::PAGE_DOWN},
    {"End", KeyCode::END},
    {"Home", KeyCode::HOME},
    {"Insert", KeyCode::INSERT},
    {"Delete", KeyCode::DELETE},
    {"NumpadAdd", KeyCode::ADD},
    {"NumpadSubtract", KeyCode::SUBTRACT},
    {"NumpadMultiply", KeyCode::MULTIPLY},
    {"NumpadDivide", KeyCode::DIVIDE},
    {"ArrowLeft", KeyCode::LEFT},
    {"ArrowRight", KeyCode::RIGHT},
    {"ArrowUp", KeyCode::UP},
    {"ArrowDown", KeyCode::DOWN},
    {"Numpad0", KeyCode::NUMPAD_0},
    {"Numpad1", KeyCode::NUMPAD_1},
    {"Numpad2", KeyCode::NUMPAD_2},
    {"Numpad3", KeyCode::NUMPAD_3},
    {"Numpad4", KeyCode::NUMPAD_4},
    {"Numpad5", KeyCode::NUMPAD_5},
    {"Numpad6", KeyCode::NUMPAD_6},
    {"Numpad7", KeyCode::NUMPAD_7},
    {"Numpad8", KeyCode::NUMPAD_8},
    {"Numpad9", KeyCode::NUMPAD_9},
    {"F1", KeyCode::F1},
    {"F2", KeyCode::F2},
    {"F3", KeyCode::F3},
    {"F4", KeyCode::F4},
    {"F5", KeyCode::F5},
    {"F6", KeyCode::F6},
    {"F7", KeyCode::F7},
    {"F8", KeyCode::F8},
    {"F9", KeyCode::F9},
    {"F10", KeyCode::F10},
    {"F11", KeyCode::F11},
    {"F12", KeyCode::F12},
    {"F13", KeyCode::F13},
    {"F14", KeyCode::F14},
    {"F15", KeyCode::F15},
    {"Pause", KeyCode::PAUSE},
};

} // namespace

KeyCode keyCodeFromDomCode(const std::string &dom_code) {
  for (const DomKey &dom_key : DOM_KEYS) {
    if (dom_code == dom_key.dom_code) {
      return dom_key.key;
    }
  }
  return KeyCode::UNKNOWN;
}

} // namespace vn
