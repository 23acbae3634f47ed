/*
 * Feeds raw terminal bytes to a KeyParser and compares the inputs it tells with expected lists,
 * both written as short texts. describe turns a parsed input into text, while key and text build
 * the expected wording by hand, so the two sides must change together. The tables run their cases
 * through parse, which feeds all the bytes in one read and then finishes what is pending. Separate
 * tests drive the parser directly, to check that a sequence cut between reads is kept until its
 * remaining bytes arrive.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "vantrel/platform/terminal/KeyParser.h"

namespace vn {
namespace {

using Type = TerminalInput::Type;

/// An input as a short text, so that a whole read compares at once.
std::string describe(const TerminalInput &input) {
  std::ostringstream out;
  switch (input.type) {
  case TerminalInput::KEY_PRESSED:
    out << "press ";
    break;
  case TerminalInput::KEY_REPEATED:
    out << "repeat ";
    break;
  case TerminalInput::KEY_RELEASED:
    out << "release ";
    break;
  case TerminalInput::KEY_TYPED:
    out << "typed ";
    break;
  case TerminalInput::TEXT:
    // Only the code point is told, as a number: 0xE9 reads "text 233". Modifiers of a text input
    // are not compared.
    return "text " + std::to_string(static_cast<unsigned long>(input.character));
  case TerminalInput::BUTTON_PRESSED:
  case TerminalInput::BUTTON_RELEASED:
  case TerminalInput::POINTER_MOVED:
    // The button is the engine's own number, 1 for right and 2 for middle, where the terminal
    // sends 2 and 1. Unlike for keys, the modifiers are written even when they are 0.
    out << (input.type == TerminalInput::BUTTON_PRESSED    ? "down "
            : input.type == TerminalInput::BUTTON_RELEASED ? "up "
                                                           : "move ")
        << static_cast<int>(input.button) << " at " << input.column << "," << input.row << " mods "
        << input.modifiers;
    return out.str();
  case TerminalInput::FOCUS_GAINED:
    return "focus in";
  case TerminalInput::FOCUS_LOST:
    return "focus out";
  case TerminalInput::KEYBOARD_ENHANCED:
    return "keyboard protocol";
  case TerminalInput::SYNCHRONIZED_OUTPUT:
    return "synchronized output";
  case TerminalInput::ATTRIBUTES:
    return "attributes";
  case TerminalInput::UNKNOWN:
    return "unknown " + input.sequence;
  }
  out << static_cast<int>(input.key);
  if (input.modifiers != 0) {
    out << " mods " << input.modifiers;
  }
  return out.str();
}

// Builds what describe gives for a key input, so how must be press, repeat, release or typed, and
// modifiers of 0 are left out here as they are there.
std::string key(const char *how, KeyCode code, unsigned int modifiers = 0) {
  std::string text = std::string(how) + " " + std::to_string(static_cast<int>(code));
  return modifiers != 0 ? text + " mods " + std::to_string(modifiers) : text;
}

std::string text(char32_t character) {
  return "text " + std::to_string(static_cast<unsigned long>(character));
}

std::vector<std::string> describeAll(const std::vector<TerminalInput> &inputs) {
  std::vector<std::string> described;
  for (const TerminalInput &input : inputs) {
    described.push_back(describe(input));
  }
  return described;
}

/// Bytes a terminal sends, and what they must tell.
struct ParseCase {
  const char *name;
  std::string bytes;
  std::vector<std::string> expected;
  /// Whether the terminal was found to report press, repeat and release.
  bool event_types_reported = false;
};

// gtest finds this by argument-dependent lookup and prints the case's name instead of the struct's
// raw bytes.
void PrintTo(const ParseCase &parse_case, std::ostream *out) {
  *out << parse_case.name;
}

std::vector<std::string> parse(const ParseCase &parse_case) {
  KeyParser parser;
  // Set before feeding, since it bears on how keys are told: a key sequence without an event type
  // is expected as a press when this is on.
  parser.setEventTypesReported(parse_case.event_types_reported);
  std::vector<TerminalInput> inputs;
  parser.feed(parse_case.bytes.data(), parse_case.bytes.size(), inputs);
  // Stands for the moment when nothing more comes: without it a lone Escape or a cut sequence at
  // the end would stay pending and be missing from the result.
  parser.finishPending(inputs);
  return describeAll(inputs);
}

class KeyParserTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(KeyParserTable, BytesTellTheseInputs) {
  EXPECT_EQ(GetParam().expected, parse(GetParam()));
}

const unsigned int SHIFT = MODIFIER_SHIFT;
const unsigned int ALT = MODIFIER_ALT;
const unsigned int CONTROL = MODIFIER_CONTROL;

// None of these cases has event types reported, so keys are typed, and a printable ASCII character
// without Alt gives its key and then its text. Control bytes can stand for letters: 0x01 is
// Control with A and 0x1a, 26, Control with Z. A modifier parameter is one more than the sum of
// its bits, Shift 1, Alt 2, Control 4: in \e[1;6A, 6 - 1 = 5 is Shift and Control. Characters
// beyond ASCII give text without a key.
INSTANTIATE_TEST_SUITE_P(
    LegacyKeys, KeyParserTable,
    ::testing::Values(
        ParseCase{
            "a letter types its key and its text", "d", {key("typed", KeyCode::D), text('d')}},
        ParseCase{"a capital is the letter's key with Shift",
                  "D",
                  {key("typed", KeyCode::D, SHIFT), text('D')}},
        ParseCase{"digits and shifted digits",
                  "7&",
                  {key("typed", KeyCode::NUM_7), text('7'), key("typed", KeyCode::NUM_7, SHIFT),
                   text('&')}},
        ParseCase{"space and punctuation",
                  " ;?",
                  {key("typed", KeyCode::SPACE), text(' '), key("typed", KeyCode::SEMICOLON),
                   text(';'), key("typed", KeyCode::SLASH, SHIFT), text('?')}},
        ParseCase{"Enter, Tab and both Backspaces",
                  "\r\t\x7f\b",
                  {key("typed", KeyCode::ENTER), key("typed", KeyCode::TAB),
                   key("typed", KeyCode::BACKSPACE), key("typed", KeyCode::BACKSPACE)}},
        ParseCase{"Control chords of letters",
                  "\x01\x1a",
                  {key("typed", KeyCode::A, CONTROL), key("typed", KeyCode::Z, CONTROL)}},
        ParseCase{"a lone Escape, once nothing follows", "\x1b", {key("typed", KeyCode::ESCAPE)}},
        ParseCase{"two Escapes",
                  "\x1b\x1b",
                  {key("typed", KeyCode::ESCAPE), key("typed", KeyCode::ESCAPE)}},
        ParseCase{"Alt chords: Escape before a key", "\x1bx", {key("typed", KeyCode::X, ALT)}},
        ParseCase{"arrows, plain and in application mode",
                  "\x1b[A\x1b[B\x1bOC\x1bOD",
                  {key("typed", KeyCode::UP), key("typed", KeyCode::DOWN),
                   key("typed", KeyCode::RIGHT), key("typed", KeyCode::LEFT)}},
        ParseCase{"an arrow with Shift and Control",
                  "\x1b[1;6A",
                  {key("typed", KeyCode::UP, SHIFT | CONTROL)}},
        ParseCase{"Home, End, Insert, Delete, pages",
                  "\x1b[H\x1b[F\x1b[2~\x1b[3~\x1b[5~\x1b[6~\x1b[1~\x1b[4~",
                  {key("typed", KeyCode::HOME), key("typed", KeyCode::END),
                   key("typed", KeyCode::INSERT), key("typed", KeyCode::DELETE),
                   key("typed", KeyCode::PAGE_UP), key("typed", KeyCode::PAGE_DOWN),
                   key("typed", KeyCode::HOME), key("typed", KeyCode::END)}},
        ParseCase{"function keys of xterm",
                  "\x1bOP\x1bOS\x1b[15~\x1b[21~\x1b[24~\x1b[1;2P",
                  {key("typed", KeyCode::F1), key("typed", KeyCode::F4), key("typed", KeyCode::F5),
                   key("typed", KeyCode::F10), key("typed", KeyCode::F12),
                   key("typed", KeyCode::F1, SHIFT)}},
        ParseCase{"function keys of the Linux console",
                  "\x1b[[A\x1b[[E",
                  {key("typed", KeyCode::F1), key("typed", KeyCode::F5)}},
        ParseCase{"Shift-Tab", "\x1b[Z", {key("typed", KeyCode::TAB, SHIFT)}},
        ParseCase{"UTF-8 text",
                  "\xc3\xa9\xe2\x96\x92\xf0\x9f\x99\x82",
                  {text(0xE9), text(0x2592), text(0x1F642)}}));

// A key comes as code;modifiers:event;text before the final u, with event 1 for press, 2 for
// repeat and 3 for release. In \e[100;1:3u, 100 is the letter d, modifiers are 1 - 1 = 0 and event
// 3 is a release, which gives no text. A third field is taken as the text, as 68 gives D; without
// it, Shift turns 97 into A. A key without a code still gives its text, or nothing when it has
// none.
INSTANTIATE_TEST_SUITE_P(
    KeyboardProtocol, KeyParserTable,
    ::testing::Values(
        ParseCase{"a press without a type is a press where types are reported",
                  "\x1b[100u",
                  {key("press", KeyCode::D), text('d')},
                  true},
        ParseCase{"press, repeat and release",
                  "\x1b[100;1:1u\x1b[100;1:2u\x1b[100;1:3u",
                  {key("press", KeyCode::D), text('d'), key("repeat", KeyCode::D), text('d'),
                   key("release", KeyCode::D)},
                  true},
        ParseCase{"the text a key types, as the terminal gives it",
                  "\x1b[100;2;68u",
                  {key("press", KeyCode::D, SHIFT), text('D')},
                  true},
        ParseCase{"Shift alone without the text: the upper case",
                  "\x1b[97;2u",
                  {key("press", KeyCode::A, SHIFT), text('A')},
                  true},
        ParseCase{
            "Control chords type nothing", "\x1b[99;5u", {key("press", KeyCode::C, CONTROL)}, true},
        ParseCase{"Escape, Enter, Tab and Backspace as escapes",
                  "\x1b[27u\x1b[13u\x1b[9u\x1b[127u",
                  {key("press", KeyCode::ESCAPE), key("press", KeyCode::ENTER),
                   key("press", KeyCode::TAB), key("press", KeyCode::BACKSPACE)},
                  true},
        ParseCase{"modifier keys by themselves",
                  "\x1b[57441;2u\x1b[57441;1:3u\x1b[57448;5u",
                  {key("press", KeyCode::LEFT_SHIFT, SHIFT), key("release", KeyCode::LEFT_SHIFT),
                   key("press", KeyCode::RIGHT_CONTROL, CONTROL)},
                  true},
        ParseCase{"an arrow's release and a function key's repeat",
                  "\x1b[1;1:3C\x1b[15;1:2~",
                  {key("release", KeyCode::RIGHT), key("repeat", KeyCode::F5)},
                  true},
        ParseCase{"the space bar's release types nothing",
                  "\x1b[32;1:3u",
                  {key("release", KeyCode::SPACE)},
                  true},
        ParseCase{"a key the engine has no code for, with its text",
                  "\x1b[233;1;233u",
                  {text(0xE9)},
                  true},
        ParseCase{"a key the engine has no code for, without text (Caps Lock)",
                  "\x1b[57358u",
                  {},
                  true}));

// Mouse reports hold button, column and row, with cells counted from 1 and M for a press, m for a
// release: 10;5 becomes 9,4. The button number carries flags: 18 is 16 for Control plus 2 for
// right, and 35 is 32 for motion plus 3 for no button, told as button 0 just like the left one.
// Wheel reports, 64 and 65, give no input. In the answer for mode 2026, the value 2 counts as
// supported and 0 as not.
INSTANTIATE_TEST_SUITE_P(
    MouseFocusAndAnswers, KeyParserTable,
    ::testing::Values(
        ParseCase{"a left click and its release, cells from 1",
                  "\x1b[<0;10;5M\x1b[<0;10;5m",
                  {"down 0 at 9,4 mods 0", "up 0 at 9,4 mods 0"}},
        ParseCase{"right and middle buttons with Control",
                  "\x1b[<18;1;1M\x1b[<1;80;24M",
                  {"down 1 at 0,0 mods 4", "down 2 at 79,23 mods 0"}},
        ParseCase{"moves, with and without a button",
                  "\x1b[<35;3;4M\x1b[<32;5;6M",
                  {"move 0 at 2,3 mods 0", "move 0 at 4,5 mods 0"}},
        ParseCase{"the wheel is left out", "\x1b[<64;3;4M\x1b[<65;3;4M", {}},
        ParseCase{"focus in and out", "\x1b[I\x1b[O", {"focus in", "focus out"}},
        ParseCase{"the answers to the queries",
                  "\x1b[?0u\x1b[?2026;2$y\x1b[?62;22c",
                  {"keyboard protocol", "synchronized output", "attributes"}},
        ParseCase{"synchronized output not there", "\x1b[?2026;0$y\x1b[?1;2c", {"attributes"}}));

// Bytes that can't be read become one unknown input naming them, and reading goes on after them.
// The long case shows the limit: Escape, [ and 64 ones make 66 bytes, the first 64 are named
// together, and the two ones left are typed as keys. Literals before "a" are split because a hex
// escape would otherwise take the a as a further digit. The huge number must give no input at all,
// not even an unknown one.
INSTANTIATE_TEST_SUITE_P(
    UnknownAndMalformed, KeyParserTable,
    ::testing::Values(
        ParseCase{"an unknown sequence is named, what follows is read",
                  "\x1b[99xa",
                  {"unknown \\e[99x", key("typed", KeyCode::A), text('a')}},
        ParseCase{"an unknown final byte after SS3",
                  "\x1bOzb",
                  {"unknown \\eOz", key("typed", KeyCode::B), text('b')}},
        ParseCase{
            "a sequence cut by a control byte: the byte is a key of its own",
            "\x1b[1;\rq",
            {"unknown \\e[1;", key("typed", KeyCode::ENTER), key("typed", KeyCode::Q), text('q')}},
        ParseCase{"a sequence cut by another escape",
                  "\x1b[12\x1b[A",
                  {"unknown \\e[12", key("typed", KeyCode::UP)}},
        ParseCase{"a byte that is no UTF-8",
                  "\xff"
                  "a",
                  {"unknown \\xff", key("typed", KeyCode::A), text('a')}},
        ParseCase{"a UTF-8 lead without its continuation",
                  "\xc3"
                  "a",
                  {"unknown \\xc3", key("typed", KeyCode::A), text('a')}},
        ParseCase{"a sequence far too long: its first 64 bytes are dropped",
                  "\x1b[" + std::string(64, '1'),
                  {"unknown \\e[" + std::string(62, '1'), key("typed", KeyCode::NUM_1), text('1'),
                   key("typed", KeyCode::NUM_1), text('1')}},
        ParseCase{"huge numbers do not overflow", "\x1b[99999999999999999999;2u", {}, true},
        ParseCase{"a cut sequence left at the end is named once nothing more comes",
                  "\x1b[1;5",
                  {"unknown \\e[1;5"}}));

// Every split of a read into two: a sequence cut across reads waits for the rest.
TEST(KeyParserTest, EverySplitOfAReadGivesWhatTheWholeReadGives) {
  // Holds a letter, an arrow with Shift, a three-byte character, a click, a key release, an SS3
  // function key, an Alt chord and a query answer, so that cuts fall inside many kinds of
  // sequence.
  const std::string bytes = "a\x1b[1;2A\xe2\x96\x92\x1b[<0;10;5M\x1b[100;1:3u\x1bOP\x1bx\x1b[?0u";
  KeyParser whole_parser;
  std::vector<TerminalInput> whole;
  whole_parser.feed(bytes.data(), bytes.size(), whole);
  ASSERT_FALSE(whole_parser.isPending());
  for (std::size_t cut = 1; cut < bytes.size(); cut++) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    KeyParser parser;
    std::vector<TerminalInput> split;
    // finishPending is not called between or after the two reads, so the first part must not be
    // settled early, as when the cut falls right after an Escape.
    parser.feed(bytes.data(), cut, split);
    parser.feed(bytes.data() + cut, bytes.size() - cut, split);
    EXPECT_FALSE(parser.isPending());
    EXPECT_EQ(describeAll(whole), describeAll(split));
  }
}

TEST(KeyParserTest, AnEscapeAtTheEndOfAReadWaitsForWhatFollows) {
  KeyParser parser;
  std::vector<TerminalInput> inputs;
  parser.feed("\x1b", 1, inputs);
  EXPECT_TRUE(inputs.empty());
  EXPECT_TRUE(parser.isPending());
  // Together with the Escape kept from the first read this makes \e[B, the down arrow, and no
  // Escape key may show up beside it.
  parser.feed("[B", 2, inputs);
  EXPECT_EQ(std::vector<std::string>{key("typed", KeyCode::DOWN)}, describeAll(inputs));
}

TEST(KeyParserTest, ShowsControlBytesInTheNamesOfSequences) {
  // Escape becomes \e; the carriage return, 0x7f and 0xff become \x with two hex digits, and
  // printable characters stay as they are.
  EXPECT_EQ("\\e[1;\\x0d\\x7f\\xff", visibleBytes("\x1b[1;\r\x7f\xff"));
}

} // namespace
} // namespace vn
