#ifndef VN_TERMINAL_TERMINFO_H
#define VN_TERMINAL_TERMINFO_H

#include <string>

namespace vn {

/// What the terminal description of TERM (terminfo, read with ncurses'
/// libtinfo) says about the terminal: the sequences of its full-screen mode,
/// its cursor and its attributes, and its colours. Where TERM names no known
/// terminal, xterm's sequences, which nearly every terminal understands.
class Terminfo {
public:
  /// Reads the description for the terminal on `fd`.
  explicit Terminfo(int fd);

  /// Into and out of the full-screen (alternate) screen, which keeps the
  /// shell's screen as it was.
  ///@{
  const std::string &getEnterFullScreen() const;
  const std::string &getLeaveFullScreen() const;
  ///@}

  /// Hides and shows the cursor.
  ///@{
  const std::string &getHideCursor() const;
  const std::string &getShowCursor() const;
  ///@}

  /// Back to the terminal's own colours and plain text.
  const std::string &getResetAttributes() const;

  /// Appends the sequence that moves the cursor to `column`, `row` (from 0).
  void appendMoveTo(std::string &out, int column, int row) const;

  /// Appends the sequence that moves the cursor `count` columns to the right.
  void appendMoveRight(std::string &out, int count) const;

  /// How many colours the description gives the terminal; 8 when it says none.
  int getColors() const;

private:
  std::string enter_full_screen;
  std::string leave_full_screen;
  std::string hide_cursor;
  std::string show_cursor;
  std::string reset_attributes;
  /// The cursor-address template, as terminfo writes it.
  std::string move_template;
  std::string move_right_template;
  int colors;
};

} // namespace vn

#endif
