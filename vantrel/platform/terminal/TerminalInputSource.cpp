/*
 * Reads what a terminal sends and turns it into a queue of input events. The first pollEvent() of
 * a round reads and parses all the waiting bytes and queues their events; each further call hands
 * out one, until a false ends the round and lets the next call read again. Keys, text, mouse and
 * focus become events, while the terminal's answers go to the TerminalAnswers shared with the
 * back-end. One clock reading per round serves both the keys typed in it and the releases of keys
 * whose repeats stopped, which are queued last.
 */
#include "vantrel/platform/terminal/TerminalInputSource.h"

#include <cerrno>
#include <chrono>
#include <csignal>

#include <unistd.h>

namespace vn {

namespace {

// Only the size of one read: a longer burst takes more turns of the loop, and the parser is fed
// piece by piece.
const std::size_t READ_BYTES = 4096;

// The steady clock, since a change of the system's time must not look like a key that stopped
// repeating. Only differences between two values mean anything.
std::int64_t steadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// The signal a Control chord stands for, as the terminal's line discipline
/// would raise it; 0 for any other key.
int signalOfChord(const TerminalInput &input) {
  // Only the Control bit counts: with Shift as well the modifiers are 1 + 4 = 5, and 5 & 4 is
  // still not 0, so Control-Shift-C gives SIGINT too.
  if ((input.modifiers & MODIFIER_CONTROL) == 0) {
    return 0;
  }
  switch (input.key) {
  case KeyCode::C:
    return SIGINT;
  case KeyCode::Z:
    return SIGTSTP;
  case KeyCode::BACKSLASH:
    return SIGQUIT;
  default:
    return 0;
  }
}

} // namespace

// `answers` is kept as a pointer, so the object must outlive this source. `report` may be empty;
// it is tested before it is called.
TerminalInputSource::TerminalInputSource(int fd, Geometry geometry, TerminalAnswers &answers,
                                         std::function<void(const std::string &)> report)
    : fd(fd), geometry(geometry), answers(&answers), report(std::move(report)) {}

// With two events waiting, the calls give true, true, false, and the fourth reads the terminal
// again. A caller that stops before the false finds the old events first and nothing newer until
// they are drained.
bool TerminalInputSource::pollEvent(InputEvent &event) {
  if (!iteration_read) {
    iteration_read = true;
    readTerminal();
  }
  if (events.empty()) {
    iteration_read = false;
    return false;
  }
  event = events.front();
  events.pop_front();
  return true;
}

// The loop ends when a read gives 0 bytes or an error other than EINTR, so `fd` must answer at
// once when it is empty: a blocking read would hold up the frame.
void TerminalInputSource::readTerminal() {
  std::vector<TerminalInput> inputs;
  bool any = false;
  char bytes[READ_BYTES];
  for (;;) {
    const ssize_t count = read(fd, bytes, sizeof(bytes));
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      break;
    }
    any = true;
    parser.feed(bytes, static_cast<std::size_t>(count), inputs);
  }
  // Nothing more came since the last frame: a lone Escape was the key.
  if (!any && parser.isPending()) {
    parser.finishPending(inputs);
  }
  // Keys typed in this read are told to repeated_keys before it is asked which have stopped, so a
  // repeat that has just come counts.
  const std::int64_t now = steadyMilliseconds();
  take(inputs, now);
  releaseStoppedKeys(now);
}

void TerminalInputSource::take(const std::vector<TerminalInput> &inputs, std::int64_t now) {
  for (const TerminalInput &input : inputs) {
    switch (input.type) {
    case TerminalInput::KEY_PRESSED:
    case TerminalInput::KEY_REPEATED:
    case TerminalInput::KEY_RELEASED:
    case TerminalInput::KEY_TYPED:
      takeKey(input, now);
      break;
    case TerminalInput::TEXT: {
      InputEvent text;
      text.type = InputEvent::TEXT_ENTERED;
      text.character = input.character;
      events.push_back(text);
      break;
    }
    case TerminalInput::BUTTON_PRESSED:
      push(InputEvent::BUTTON_PRESSED, input);
      break;
    case TerminalInput::BUTTON_RELEASED:
      push(InputEvent::BUTTON_RELEASED, input);
      break;
    case TerminalInput::POINTER_MOVED:
      push(InputEvent::POINTER_MOVED, input);
      break;
    case TerminalInput::FOCUS_GAINED:
      push(InputEvent::FOCUS_GAINED, input);
      break;
    case TerminalInput::FOCUS_LOST:
      // Only FOCUS_LOST is queued here, with no releases for the keys forgotten.
      repeated_keys.forget();
      push(InputEvent::FOCUS_LOST, input);
      break;
    default:
      takeAnswer(input);
      break;
    }
  }
}

void TerminalInputSource::takeKey(const TerminalInput &input, std::int64_t now) {
  if (input.type != TerminalInput::KEY_RELEASED) {
    // Tested before anything is queued, so the chord's press never becomes an event. With
    // TerminalSession's handler installed, Control-Z stops the program inside raise(), and the
    // remaining inputs are taken once it goes on.
    if (const int signal = signalOfChord(input)) {
      raise(signal);
      return;
    }
  }
  InputEvent event;
  event.key = input.key;
  switch (input.type) {
  case TerminalInput::KEY_TYPED:
    event.type = InputEvent::KEY_PRESSED;
    switch (repeated_keys.typed(input.key, now)) {
    case RepeatedKeys::REPEATED:
      event.repeated = true;
      break;
    case RepeatedKeys::PRESSED_AGAIN:
      // The release is queued now and the press only at the end of the method, so the key goes up
      // before it goes down again.
      pushRelease(input.key);
      break;
    case RepeatedKeys::PRESSED:
      break;
    }
    break;
  case TerminalInput::KEY_REPEATED:
    event.type = InputEvent::KEY_PRESSED;
    event.repeated = true;
    break;
  case TerminalInput::KEY_RELEASED:
    event.type = InputEvent::KEY_RELEASED;
    break;
  default:
    event.type = InputEvent::KEY_PRESSED;
    break;
  }
  // Repeats are dropped only here, after repeated_keys has been told of them: the key's release
  // still depends on when they stop, even if the game does not want them.
  if (event.repeated && !key_repeat) {
    return;
  }
  events.push_back(event);
}

void TerminalInputSource::takeAnswer(const TerminalInput &input) {
  switch (input.type) {
  case TerminalInput::KEYBOARD_ENHANCED:
    answers->keyboard_enhanced = true;
    parser.setEventTypesReported(true);
    break;
  case TerminalInput::SYNCHRONIZED_OUTPUT:
    answers->synchronized_output = true;
    break;
  case TerminalInput::ATTRIBUTES:
    answers->complete = true;
    break;
  default:
    // insert() tells whether the sequence is new, so one that comes again and again is reported
    // once.
    if (reported_sequences.insert(input.sequence).second && report) {
      report("TerminalInputSource: ignored what the terminal sent: '" + input.sequence + "'");
    }
    break;
  }
}

void TerminalInputSource::releaseStoppedKeys(std::int64_t now) {
  for (const KeyCode key : repeated_keys.releasedBy(now)) {
    pushRelease(key);
  }
}

void TerminalInputSource::pushRelease(KeyCode key) {
  InputEvent released;
  released.type = InputEvent::KEY_RELEASED;
  released.key = key;
  events.push_back(released);
}

void TerminalInputSource::push(InputEvent::Type type, const TerminalInput &input) {
  InputEvent event;
  event.type = type;
  event.button = input.button;
  event.pointer = pixelOf(input.column, input.row);
  events.push_back(event);
}

// With 80 columns over 640 pixels, column 0 gives 1 * 640 / 160 = 4 and column 79 gives 159 * 640
// / 160 = 636. Multiplying before dividing keeps the precision of whole numbers; the geometry's
// columns and rows must not be 0.
PixelPoint TerminalInputSource::pixelOf(int column, int row) const {
  // The middle of the cell, so that the window's cell of the pixel is the cell.
  return {(2 * column + 1) * geometry.horizontal_pixels / (2 * geometry.columns),
          (2 * row + 1) * geometry.vertical_pixels / (2 * geometry.rows)};
}

bool TerminalInputSource::isKeyPressed(KeyCode) const {
  return false;
}

bool TerminalInputSource::isButtonPressed(PointerButton) const {
  return false;
}

PixelPoint TerminalInputSource::getMousePosition() const {
  return {0, 0};
}

// Takes effect with the next key taken; repeats already queued stay.
void TerminalInputSource::setKeyRepeat(bool repeat) {
  key_repeat = repeat;
}

KeyParser &TerminalInputSource::getParser() {
  return parser;
}

} // namespace vn
