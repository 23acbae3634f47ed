#ifndef VN_TERMINAL_SESSION_H
#define VN_TERMINAL_SESSION_H

#include <cstddef>
#include <string>

namespace vn {

/// The terminal while a game plays in it: its line discipline raw (no echo,
/// no line editing, Ctrl-C and Ctrl-Z still signals) and the game's screen
/// modes on, and always given back as it was: when the session ends, at
/// exit, and on every signal that ends the program (Ctrl-C, SIGTERM, SIGHUP
/// when the connection drops, SIGQUIT, a crash or an abort), before the
/// signal takes its course, whatever handled it before. Ctrl-Z gives the
/// terminal back while the program is stopped and takes it again when it
/// goes on. Messages written to the standard error stream while the game
/// plays, when that stream is the terminal, are held and shown once the
/// terminal is given back, so that nothing scribbles over the game: the
/// first HELD_FIRST_BYTES and the last HELD_LAST_BYTES of them, with one
/// line between that says how many bytes were left out (see
/// trimHeldMessages()).
/// One session at a time: the signal handlers restore it from bytes made
/// beforehand, with async-signal-safe calls only.
class TerminalSession {
public:
  /// How much of the held messages is kept, from their start and their end.
  ///@{
  static constexpr std::size_t HELD_FIRST_BYTES = 1 << 20;
  static constexpr std::size_t HELD_LAST_BYTES = 2 << 20;
  ///@}

  /// Takes the terminal of `input` (read) and `output` (written): writes
  /// `enter` to it at the start and on each resumption, `leave` whenever it
  /// is given back (at most 255 bytes each).
  TerminalSession(int input, int output, const std::string &enter, const std::string &leave);

  /// Gives the terminal back.
  ~TerminalSession();

  TerminalSession(const TerminalSession &) = delete;
  TerminalSession &operator=(const TerminalSession &) = delete;

  /// Whether the terminal could be taken: `input` is a terminal whose modes
  /// can be read and set.
  bool isTaken() const;

  /// Whether the terminal changed size, or the program went on after being
  /// stopped (its screen then needs drawing again), since the last call.
  ///@{
  static bool takeResized();
  static bool takeResumed();
  ///@}

  /// Frees what the held messages have beyond their first and last bytes
  /// kept, so that a game writing without end holds no more than those and
  /// what it wrote since the last call: called once a frame.
  static void trimHeldMessages();

private:
  bool taken;
};

} // namespace vn

#endif
