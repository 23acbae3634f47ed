/*
 * Checks the browser side of input in two parts. The first turns the strings of DOM keyboard
 * events into key codes and typed characters, each driven by a table. The second feeds
 * PageInputSource as the page's callbacks would and reads it back in two ways: polled events,
 * which come out once and in order, and the state of what is held, which follows the callbacks at
 * once. Tests empty the queue through one helper, so each later check sees only what came after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vantrel/platform/web/DomKeyCode.h"
#include "vantrel/platform/web/PageInputSource.h"

namespace vn {
namespace {

struct DomKey {
  const char *dom_code;
  KeyCode key;
};

// The codes name places, so both Enter keys give ENTER. F15 is the last function key with a code
// of its own and F16 falls to UNKNOWN, as does a name in the wrong case such as "keya".
const DomKey DOM_KEYS[] = {
    {"KeyA", KeyCode::A},
    {"KeyZ", KeyCode::Z},
    {"Digit0", KeyCode::NUM_0},
    {"Digit9", KeyCode::NUM_9},
    {"Space", KeyCode::SPACE},
    {"Escape", KeyCode::ESCAPE},
    {"ArrowLeft", KeyCode::LEFT},
    {"ArrowDown", KeyCode::DOWN},
    {"Enter", KeyCode::ENTER},
    {"NumpadEnter", KeyCode::ENTER},
    {"Backquote", KeyCode::TILDE},
    {"Minus", KeyCode::HYPHEN},
    {"ShiftRight", KeyCode::RIGHT_SHIFT},
    {"MetaLeft", KeyCode::LEFT_SYSTEM},
    {"Numpad7", KeyCode::NUMPAD_7},
    {"NumpadDivide", KeyCode::DIVIDE},
    {"F1", KeyCode::F1},
    {"F15", KeyCode::F15},
    {"Pause", KeyCode::PAUSE},
    {"F16", KeyCode::UNKNOWN},
    {"Unidentified", KeyCode::UNKNOWN},
    {"", KeyCode::UNKNOWN},
    {"keya", KeyCode::UNKNOWN},
};

TEST(DomKeyCode, NamesEachKeyByItsPlaceOnAUsLayout) {
  for (const DomKey &dom_key : DOM_KEYS) {
    EXPECT_EQ(keyCodeFromDomCode(dom_key.dom_code), dom_key.key) << dom_key.dom_code;
  }
}

struct TypedKey {
  const char *dom_key;
  char32_t character;
};

// A character of 0 means that nothing is typed. The accepted strings hold one character of one to
// four UTF-8 bytes: C3 A9 gives (3 << 6) | 0x29 = E9. Refused are key names, several characters,
// control characters and bad UTF-8: a lone lead byte, an overlong slash (C0 AF), a surrogate (ED
// A0 80), a value past U+10FFFF (F4 90 80 80) and a sequence cut short.
const TypedKey TYPED_KEYS[] = {
    {"a", U'a'},
    {"A", U'A'},
    {"7", U'7'},
    {" ", U' '},
    {"\xC3\xA9", U'\u00E9'},
    {"\xE2\x82\xAC", U'\u20AC'},
    {"\xF0\x9F\x98\x80", U'\U0001F600'},
    {"Enter", 0},
    {"Backspace", 0},
    {"", 0},
    {"ab", 0},
    {"\x7F", 0},
    {"\t", 0},
    {"\xC3", 0},
    {"\xC0\xAF", 0},
    {"\xED\xA0\x80", 0},
    {"\xF4\x90\x80\x80", 0},
    {"\xE2\x82", 0},
};

TEST(DomKeyCode, TypesTheOneCharacterAPrintableKeyGivesAndNothingElse) {
  for (const TypedKey &typed : TYPED_KEYS) {
    EXPECT_EQ(typedCharacterFromDomKey(typed.dom_key), typed.character) << typed.dom_key;
  }
}

// Polls until the source has nothing left, which also empties its queue; some tests call it for
// that alone.
std::vector<InputEvent> drain(PageInputSource &source) {
  std::vector<InputEvent> events;
  InputEvent event;
  while (source.pollEvent(event)) {
    events.push_back(event);
  }
  return events;
}

TEST(PageInputSource, QueuesPressesAndReleasesInOrderAndKeepsWhatIsHeld) {
  PageInputSource source;
  source.onKey(KeyCode::D, true, false);
  source.onKey(KeyCode::SPACE, true, false);
  source.onKey(KeyCode::SPACE, false, false);
  // Nothing has been polled yet: the held state must not wait for the game to read its events.
  EXPECT_TRUE(source.isKeyPressed(KeyCode::D));
  EXPECT_FALSE(source.isKeyPressed(KeyCode::SPACE));

  const std::vector<InputEvent> events = drain(source);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, InputEvent::KEY_PRESSED);
  EXPECT_EQ(events[0].key, KeyCode::D);
  EXPECT_EQ(events[1].type, InputEvent::KEY_PRESSED);
  EXPECT_EQ(events[2].type, InputEvent::KEY_RELEASED);
  EXPECT_EQ(events[2].key, KeyCode::SPACE);
  // A polled event is gone, so a second pass finds nothing.
  EXPECT_TRUE(drain(source).empty());
}

TEST(PageInputSource, RepeatedPressesAreMarkedAndDroppedWhileKeyRepeatIsOff) {
  PageInputSource source;
  source.onKey(KeyCode::A, true, false);
  source.onText(U'a', false);
  source.onKey(KeyCode::A, true, true);
  source.onText(U'a', true);
  const std::vector<InputEvent> repeating = drain(source);
  ASSERT_EQ(repeating.size(), 4u);
  EXPECT_FALSE(repeating[0].repeated);
  EXPECT_EQ(repeating[1].type, InputEvent::TEXT_ENTERED);
  EXPECT_EQ(repeating[1].character, U'a');
  EXPECT_TRUE(repeating[2].repeated);
  EXPECT_EQ(repeating[3].type, InputEvent::TEXT_ENTERED);

  // From here a repeat leaves no event, neither its press nor its text. The character 0 is dropped
  // as well, although it is not marked as a repeat.
  source.setKeyRepeat(false);
  source.onKey(KeyCode::A, true, true);
  source.onText(U'a', true);
  source.onText(0, false);
  EXPECT_TRUE(drain(source).empty());
  // Dropping a repeat must not let go of the key, and its release is still queued.
  EXPECT_TRUE(source.isKeyPressed(KeyCode::A));
  source.onKey(KeyCode::A, false, false);
  EXPECT_EQ(drain(source).size(), 1u);
}

TEST(PageInputSource, ButtonsAndMovesPlaceThePointer) {
  PageInputSource source;
  source.onPointerMoved({3, 4});
  EXPECT_EQ(source.getMousePosition().x, 3);
  source.onButton(PointerButton::RIGHT, true, {30, 40});
  EXPECT_TRUE(source.isButtonPressed(PointerButton::RIGHT));
  EXPECT_FALSE(source.isButtonPressed(PointerButton::LEFT));
  // The press itself moved the pointer from {3, 4} to {30, 40}, yet queued no separate move: only
  // two events follow.
  EXPECT_EQ(source.getMousePosition().y, 40);

  const std::vector<InputEvent> events = drain(source);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, InputEvent::POINTER_MOVED);
  EXPECT_EQ(events[1].type, InputEvent::BUTTON_PRESSED);
  EXPECT_EQ(events[1].button, PointerButton::RIGHT);
  EXPECT_EQ(events[1].pointer.x, 30);
}

TEST(PageInputSource, LosingTheFocusReleasesEverythingHeldFirst) {
  PageInputSource source;
  source.onKey(KeyCode::A, true, false);
  source.onKey(KeyCode::W, true, false);
  source.onButton(PointerButton::LEFT, true, {7, 8});
  // Throws away the three presses, so that the next drain holds only what losing the focus caused.
  drain(source);

  source.onFocusLost();
  EXPECT_FALSE(source.isKeyPressed(KeyCode::A));
  EXPECT_FALSE(source.isKeyPressed(KeyCode::W));
  EXPECT_FALSE(source.isButtonPressed(PointerButton::LEFT));
  const std::vector<InputEvent> events = drain(source);
  // Two keys, one button and the focus event itself. The releases come first, so a game that stops
  // listening at FOCUS_LOST has already seen them.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, InputEvent::KEY_RELEASED);
  EXPECT_EQ(events[0].key, KeyCode::A);
  EXPECT_EQ(events[1].key, KeyCode::W);
  EXPECT_EQ(events[2].type, InputEvent::BUTTON_RELEASED);
  // The release is placed where the pointer last was, here at the press.
  EXPECT_EQ(events[2].pointer.x, 7);
  EXPECT_EQ(events[3].type, InputEvent::FOCUS_LOST);

  source.onFocusGained();
  EXPECT_EQ(drain(source).front().type, InputEvent::FOCUS_GAINED);
}

TEST(PageInputSource, CodesOutsideTheKeyboardAreNeverHeld) {
  PageInputSource source;
  // UNKNOWN is -1 and COUNT is one past the last key, so neither names a key that could be held,
  // even after a press was reported.
  source.onKey(KeyCode::UNKNOWN, true, false);
  source.onKey(KeyCode::COUNT, true, false);
  EXPECT_FALSE(source.isKeyPressed(KeyCode::UNKNOWN));
  EXPECT_FALSE(source.isKeyPressed(KeyCode::COUNT));
  EXPECT_FALSE(source.isButtonPressed(PointerButton::COUNT));
}

} // namespace
} // namespace vn
