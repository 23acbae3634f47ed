#include "vantrel/platform/terminal/Terminfo.h"

#include <curses.h>
#include <term.h>

namespace vn {

namespace {

const int XTERM_COLORS = 8;

/// The capability `name`, or `fallback` where the description has none.
std::string capability(bool found, const char *name, const char *fallback) {
  if (!found) {
    return fallback;
  }
  const char *value = tigetstr(name);
  // tigetstr answers (char *)-1 for a name that is no string capability.
  if (value == nullptr || value == reinterpret_cast<const char *>(-1)) {
    return fallback;
  }
  return value;
}

} // namespace

Terminfo::Terminfo(int fd) : colors(XTERM_COLORS) {
  int status = 0;
  // Reads TERM's description into ncurses' current terminal, which is made
  // once and kept: a second setupterm would leak the first.
  static bool found = setupterm(nullptr, fd, &status) == OK;
  enter_full_screen = capability(found, "smcup", "\x1b[?1049h");
  leave_full_screen = capability(found, "rmcup", "\x1b[?1049l");
  hide_cursor = capability(found, "civis", "\x1b[?25l");
  show_cursor = capability(found, "cnorm", "\x1b[?25h");
  reset_attributes = capability(found, "sgr0", "\x1b[m");
  move_template = capability(found, "cup", "\x1b[%i%p1%d;%p2%dH");
  move_right_template = capability(found, "cuf", "\x1b[%p1%dC");
  if (found && tigetnum("colors") > 0) {
    colors = tigetnum("colors");
  }
}

const std::string &Terminfo::getEnterFullScreen() const {
  return enter_full_screen;
}

const std::string &Terminfo::getLeaveFullScreen() const {
  return leave_full_screen;
}

const std::string &Terminfo::getHideCursor() const {
  return hide_cursor;
}

const std::string &Terminfo::getShowCursor() const {
  return show_cursor;
}

const std::string &Terminfo::getResetAttributes() const {
  return reset_attributes;
}

void Terminfo::appendMoveTo(std::string &out, int column, int row) const {
  // tiparm fills in the template; it takes the row first.
  const char *move = tiparm(move_template.c_str(), row, column);
  if (move != nullptr) {
    out += move;
  }
}

void Terminfo::appendMoveRight(std::string &out, int count) const {
  const char *move = tiparm(move_right_template.c_str(), count);
  if (move != nullptr) {
    out += move;
  }
}

int Terminfo::getColors() const {
  return colors;
}

} // namespace vn
