/*
 * Checks how SFML window events become the engine's InputEvent. Small builders make an event of
 * either kind, a table pairs the two under a name, and one parameterised test sends each pair's
 * SFML half through WindowInputSource::translate and compares the result field by field. A second
 * test walks the whole key range to hold the numeric values of both key enums together. No window
 * is opened: translate is called on the class with events made by hand.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <SFML/Window/Event.hpp>

#include "vantrel/platform/desktop/WindowInputSource.h"

namespace vn {
namespace {

/// An SFML event and what the engine must make of it.
struct Translation {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // or underscores.
  const char *name;
  sf::Event event;
  InputEvent expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Translation; without it a failing row would be printed as raw bytes.
void PrintTo(const Translation &translation, std::ostream *out) {
  *out << translation.name;
}

sf::Event sfmlEvent(sf::Event::EventType type) {
  sf::Event event;
  // SFML keeps the data of the event kinds in one union, and the type tells which member counts.
  // The other builders call this first and then fill the one member that fits.
  event.type = type;
  return event;
}

sf::Event sfmlKey(sf::Event::EventType type, sf::Keyboard::Key code) {
  sf::Event event = sfmlEvent(type);
  // The four flags are the modifier keys, none of them held.
  event.key = sf::Event::KeyEvent{code, false, false, false, false};
  return event;
}

sf::Event sfmlButton(sf::Event::EventType type, sf::Mouse::Button button, int x, int y) {
  sf::Event event = sfmlEvent(type);
  event.mouseButton = sf::Event::MouseButtonEvent{button, x, y};
  return event;
}

sf::Event sfmlMove(int x, int y) {
  sf::Event event = sfmlEvent(sf::Event::MouseMoved);
  event.mouseMove = sf::Event::MouseMoveEvent{x, y};
  return event;
}

// The defaults are what a translated event must hold in the fields its kind does not use: a Closed
// event, for example, is expected with key UNKNOWN and pointer {0, 0}.
InputEvent engineEvent(InputEvent::Type type, KeyCode key = KeyCode::UNKNOWN,
                       PointerButton button = PointerButton::LEFT, PixelPoint pointer = {0, 0}) {
  InputEvent event;
  event.type = type;
  event.key = key;
  event.button = button;
  event.pointer = pointer;
  return event;
}

sf::Event sfmlText(char32_t character) {
  sf::Event event = sfmlEvent(sf::Event::TextEntered);
  event.text = sf::Event::TextEvent{static_cast<sf::Uint32>(character)};
  return event;
}

InputEvent textEvent(char32_t character) {
  InputEvent event = engineEvent(InputEvent::TEXT_ENTERED);
  event.character = character;
  return event;
}

const std::vector<Translation> TRANSLATIONS = {
    {"Closed", sfmlEvent(sf::Event::Closed), engineEvent(InputEvent::CLOSED)},
    {"LostFocus", sfmlEvent(sf::Event::LostFocus), engineEvent(InputEvent::FOCUS_LOST)},
    {"GainedFocus", sfmlEvent(sf::Event::GainedFocus), engineEvent(InputEvent::FOCUS_GAINED)},
    {"LetterPressed", sfmlKey(sf::Event::KeyPressed, sf::Keyboard::Q),
     engineEvent(InputEvent::KEY_PRESSED, KeyCode::Q)},
    {"LastKeyReleased", sfmlKey(sf::Event::KeyReleased, sf::Keyboard::Pause),
     engineEvent(InputEvent::KEY_RELEASED, KeyCode::PAUSE)},
    {"UnknownKeyPressed", sfmlKey(sf::Event::KeyPressed, sf::Keyboard::Unknown),
     engineEvent(InputEvent::KEY_PRESSED, KeyCode::UNKNOWN)},
    {"MiddlePressed", sfmlButton(sf::Event::MouseButtonPressed, sf::Mouse::Middle, 130, 70),
     engineEvent(InputEvent::BUTTON_PRESSED, KeyCode::UNKNOWN, PointerButton::MIDDLE, {130, 70})},
    {"ExtraReleasedOutside",
     sfmlButton(sf::Event::MouseButtonReleased, sf::Mouse::XButton2, -4, 900),
     engineEvent(InputEvent::BUTTON_RELEASED, KeyCode::UNKNOWN, PointerButton::EXTRA_2, {-4, 900})},
    {"Moved", sfmlMove(1023, 767),
     engineEvent(InputEvent::POINTER_MOVED, KeyCode::UNKNOWN, PointerButton::LEFT, {1023, 767})},
    {"Resized", sfmlEvent(sf::Event::Resized), engineEvent(InputEvent::OTHER)},
    {"TextEntered", sfmlText(U'\u00e9'), textEvent(U'\u00e9')},
    {"MouseWheelScrolled", sfmlEvent(sf::Event::MouseWheelScrolled), engineEvent(InputEvent::OTHER)},
};

class WindowInputSourceTest : public testing::TestWithParam<Translation> {};

TEST_P(WindowInputSourceTest, TranslatesEachWindowEventIntoTheEnginesForm) {
  const Translation &translation = GetParam();
  const InputEvent got = WindowInputSource::translate(translation.event);

  EXPECT_EQ(got.type, translation.expected.type);
  EXPECT_EQ(got.key, translation.expected.key);
  // In other events the button means nothing, and the LEFT in their expected half is only the
  // builder's default.
  if (got.type == InputEvent::BUTTON_PRESSED || got.type == InputEvent::BUTTON_RELEASED) {
    EXPECT_EQ(got.button, translation.expected.button);
  }
  EXPECT_EQ(got.pointer.x, translation.expected.pointer.x);
  EXPECT_EQ(got.pointer.y, translation.expected.pointer.y);
  EXPECT_EQ(got.character, translation.expected.character);
  // No row stands for a held key, so the flag is checked here once instead of in the table.
  EXPECT_FALSE(got.repeated);
}

INSTANTIATE_TEST_SUITE_P(SfmlEvents, WindowInputSourceTest, testing::ValuesIn(TRANSLATIONS),
                         [](const testing::TestParamInfo<Translation> &info) {
                           return std::string(info.param.name);
                         });

// Every key SFML knows keeps its number, so games see the codes they saw before.
TEST(KeyCodeTest, EveryKeyKeepsItsNumber) {
  // Equal counts make a key or button added on one side only fail here, even if the numbers before
  // it still agree.
  EXPECT_EQ(static_cast<int>(KeyCode::COUNT), static_cast<int>(sf::Keyboard::KeyCount));
  EXPECT_EQ(static_cast<int>(PointerButton::COUNT), static_cast<int>(sf::Mouse::ButtonCount));
  // Starts at -1, which is SFML's Unknown, so the unknown key is held to the same number too.
  for (int code = -1; code < sf::Keyboard::KeyCount; code++) {
    const InputEvent got = WindowInputSource::translate(
        sfmlKey(sf::Event::KeyPressed, static_cast<sf::Keyboard::Key>(code)));
    EXPECT_EQ(static_cast<int>(got.key), code);
  }
}

} // namespace
} // namespace vn
