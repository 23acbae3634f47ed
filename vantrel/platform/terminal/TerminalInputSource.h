#ifndef VN_TERMINAL_INPUT_SOURCE_H
#define VN_TERMINAL_INPUT_SOURCE_H

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "vantrel/platform/InputSource.h"
#include "vantrel/platform/terminal/KeyParser.h"
#include "vantrel/platform/terminal/RepeatedKeys.h"

namespace vn {

/// What the terminal answered to the back-end's queries so far.
struct TerminalAnswers {
  /// It reports key presses, repeats and releases.
  bool keyboard_enhanced = false;
  /// It shows a frame only when the frame is whole (synchronized output).
  bool synchronized_output = false;
  /// Every query has been answered.
  bool complete = false;
};

/// The keys, text, mouse and focus that a terminal sends, as a window's
/// events: the pointer at the middle of its cell in the window's pixels, a
/// key's release as the terminal reports it or, where it cannot, when the
/// key's auto-repeat stops (see RepeatedKeys). Control-C, Control-Z and
/// Control-\ from a terminal that reports keys itself raise the signals the
/// terminal would have raised. Events only: the state of keys and buttons is
/// kept from them by an EventStateInputSource.
class TerminalInputSource : public InputSource {
public:
  /// Where the cells lie in the window's pixels.
  struct Geometry {
    /// The window's size in cells, and in pixels.
    ///@{
    int columns;
    int rows;
    int horizontal_pixels;
    int vertical_pixels;
    ///@}
  };

  /// Reads `fd`, which must stay open; what the terminal answers goes to
  /// `answers`, and each sequence not understood is named once to `report`.
  TerminalInputSource(int fd, Geometry geometry, TerminalAnswers &answers,
                      std::function<void(const std::string &)> report);

  bool pollEvent(InputEvent &event) override;
  /// Nothing is asked of a terminal: all false, the pointer at (0, 0).
  ///@{
  bool isKeyPressed(KeyCode key) const override;
  bool isButtonPressed(PointerButton button) const override;
  PixelPoint getMousePosition() const override;
  ///@}

  /// Whether a held key's repeats reach the game as repeated presses.
  void setKeyRepeat(bool repeat);

  /// Turns what a terminal told at `now` (milliseconds) into events, as one
  /// read of it does; for tests, which give their own bytes and times.
  void take(const std::vector<TerminalInput> &inputs, std::int64_t now);

  /// The keys whose repeats stopped by `now` are released.
  void releaseStoppedKeys(std::int64_t now);

  /// The parser of the terminal's bytes.
  KeyParser &getParser();

private:
  void readTerminal();
  void takeKey(const TerminalInput &input, std::int64_t now);
  void takeAnswer(const TerminalInput &input);
  void push(InputEvent::Type type, const TerminalInput &input);
  void pushRelease(KeyCode key);
  PixelPoint pixelOf(int column, int row) const;

  int fd;
  Geometry geometry;
  TerminalAnswers *answers;
  std::function<void(const std::string &)> report;
  KeyParser parser;
  RepeatedKeys repeated_keys;
  bool key_repeat = true;
  bool iteration_read = false;
  std::deque<InputEvent> events;
  std::set<std::string> reported_sequences;
};

} // namespace vn

#endif
