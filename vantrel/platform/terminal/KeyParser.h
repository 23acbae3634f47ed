#ifndef VN_TERMINAL_KEY_PARSER_H
#define VN_TERMINAL_KEY_PARSER_H

#include <cstddef>
#include <string>
#include <vector>

#include "vantrel/platform/terminal/TerminalInput.h"

namespace vn {

/// Reads what a terminal sends on its keyboard side: plain bytes and UTF-8
/// text, the escape sequences of keys (xterm's and the Linux console's, and the
/// keyboard protocol that reports presses, repeats and releases as `CSI ... u`),
/// SGR mouse reports, focus reports and the answers to the back-end's queries.
/// A sequence cut across two reads waits for the rest; bytes that fit no
/// sequence come out as UNKNOWN, and what follows them is read as usual.
class KeyParser {
public:
  /// Whether a key sequence that names no event type is a press (the
  /// terminal reports types, and names only repeats and releases) or may be
  /// either (a terminal without the protocol); the latter until set.
  void setEventTypesReported(bool reported);

  /// Reads `count` more bytes and appends what they tell to `inputs`.
  void feed(const char *bytes, std::size_t count, std::vector<TerminalInput> &inputs);

  /// No more bytes came in time: a lone Escape was the Escape key, and a
  /// sequence left cut short is UNKNOWN.
  void finishPending(std::vector<TerminalInput> &inputs);

  /// Whether bytes wait for the rest of their sequence.
  bool isPending() const;

private:
  /// Reads one thing at `start` of `pending`; the bytes it took, 0 when it
  /// needs more bytes.
  std::size_t readOne(std::size_t start, std::vector<TerminalInput> &inputs) const;
  std::size_t readEscape(std::size_t start, std::vector<TerminalInput> &inputs) const;
  std::size_t readControlSequence(std::size_t start, std::vector<TerminalInput> &inputs) const;
  std::size_t readSingleShift(std::size_t start, std::vector<TerminalInput> &inputs) const;
  std::size_t readCharacter(std::size_t start, std::vector<TerminalInput> &inputs) const;

  std::string pending;
  bool event_types_reported = false;
};

/// `bytes` with each control byte written as "\e", "\x01" and so on.
std::string visibleBytes(const std::string &bytes);

} // namespace vn

#endif
