#include "vantrel/platform/terminal/TerminalCellSurface.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "vantrel/platform/terminal/TerminalBytes.h"

namespace vn {

namespace {

const int NO_FD = -1;
/// How long the notice of a small terminal shows: about three seconds.
const int NOTICE_FRAMES = 90;
const int FALLBACK_COLUMNS = 80;
const int FALLBACK_ROWS = 24;
const int COLORS_256 = 256;
const int COLORS_16 = 16;

// Modes while the game plays: mouse reports of every move in SGR form,
// focus reports, and the keyboard protocol's flags 1 (unambiguous escapes),
// 2 (press, repeat and release), 8 (every key as an escape) and 16 (the
// text a key types), pushed on the terminal's stack of flags.
const char *const MOUSE_AND_FOCUS_ON = "\x1b[?1003h\x1b[?1006h\x1b[?1004h";
const char *const MOUSE_AND_FOCUS_OFF = "\x1b[?1004l\x1b[?1006l\x1b[?1003l";
const char *const PUSH_KEYBOARD_FLAGS = "\x1b[>27u";
const char *const POP_KEYBOARD_FLAGS = "\x1b[<u";
const char *const CLEAR_SCREEN = "\x1b[H\x1b[2J";
const char *const SYNCHRONIZED_START = "\x1b[?2026h";
const char *const SYNCHRONIZED_END = "\x1b[?2026l";
// Asks for the keyboard protocol's flags, then whether synchronized output
// is there, then the device attributes, which every terminal answers: an
// answer to those alone means the rest are not there.
const char *const QUERIES = "\x1b[?u\x1b[?2026$p\x1b[c";

ColorDepth colorDepthOf(const Terminfo &terminfo) {
  const char *colorterm = std::getenv("COLORTERM");
  if (colorterm != nullptr &&
      (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0)) {
    return ColorDepth::TRUE_COLOR;
  }
  if (terminfo.getColors() >= COLORS_256) {
    return ColorDepth::PALETTE_256;
  }
  return terminfo.getColors() >= COLORS_16 ? ColorDepth::PALETTE_16 : ColorDepth::PALETTE_8;
}

void writeAll(int fd, const std::string &bytes) {
  writeAllBytes(fd, bytes.data(), bytes.size());
}

} // namespace

TerminalCellSurface::TerminalCellSurface()
    : input_fd(NO_FD), output_fd(STDOUT_FILENO), own_input(false), settings(),
      terminal_columns(FALLBACK_COLUMNS), terminal_rows(FALLBACK_ROWS), notice_frames(0),
      notice_ended(false), clear_first(false), frame_ready(false), last_frame_bytes(0) {}

TerminalCellSurface::~TerminalCellSurface() {
  input_state.reset();
  terminal_input.reset();
  session.reset();
  if (own_input) {
    close(input_fd);
  }
}

CellSurface::Opening TerminalCellSurface::open(const SurfaceSettings &new_settings) {
  settings = new_settings;
  if (isatty(output_fd) == 0) {
    return NO_TERMINAL;
  }
  input_fd = STDIN_FILENO;
  if (isatty(input_fd) == 0) {
    input_fd = ::open("/dev/tty", O_RDONLY | O_CLOEXEC);
    own_input = input_fd != NO_FD;
  }
  terminfo = std::make_unique<Terminfo>(output_fd);
  session =
      std::make_unique<TerminalSession>(input_fd, output_fd, modesOnEntry(), modesOnLeaving());
  if (!session->isTaken()) {
    return NO_TERMINAL;
  }
  writeAll(output_fd, QUERIES);
  writer = std::make_unique<CellWriter>(*terminfo, colorDepthOf(*terminfo));
  const TerminalInputSource::Geometry geometry = {
      settings.columns, settings.rows, settings.horizontal_pixels, settings.vertical_pixels};
  terminal_input = std::make_unique<TerminalInputSource>(input_fd, geometry, answers, report);
  input_state = std::make_unique<EventStateInputSource>(*terminal_input);
  frame.resize(settings.columns, settings.rows);
  readTerminalSize();
  drawAllAgain();
  return OPENED;
}

std::string TerminalCellSurface::modesOnEntry() const {
  return terminfo->getEnterFullScreen() + terminfo->getResetAttributes() + CLEAR_SCREEN +
         terminfo->getHideCursor() + MOUSE_AND_FOCUS_ON + PUSH_KEYBOARD_FLAGS;
}

// A frame cut short by a signal leaves synchronized output on; the flags are
// popped on the full-screen screen, which keeps a stack of its own.
std::string TerminalCellSurface::modesOnLeaving() const {
  return std::string(SYNCHRONIZED_END) + POP_KEYBOARD_FLAGS + MOUSE_AND_FOCUS_OFF +
         terminfo->getResetAttributes() + terminfo->getShowCursor() +
         terminfo->getLeaveFullScreen();
}

std::string TerminalCellSurface::getDisplayName() const {
  const char *name = ttyname(output_fd);
  return name != nullptr ? name : "";
}

PixelPoint TerminalCellSurface::getScreenSize() const {
  if (settings.columns <= 0 || settings.rows <= 0) {
    return {0, 0};
  }
  return {terminal_columns * settings.horizontal_pixels / settings.columns,
          terminal_rows * settings.vertical_pixels / settings.rows};
}

void TerminalCellSurface::draw(const CellPicture &cell) {
  frame.set(cell.column, cell.row, Cell{cell.code_point, cell.color, cell.background_color});
  frame_ready = false;
}

void TerminalCellSurface::finishDrawing() {
  followTerminal();
  frame_bytes.clear();
  if (clear_first) {
    frame_bytes = terminfo->getResetAttributes() + CLEAR_SCREEN;
    clear_first = false;
  }
  // Every cell again, on the per-cell path: the reference that shows the same.
  const std::vector<CellRun> runs =
      changedRuns(settings.drawing_path == DRAWING_PER_CELL ? CellFrame() : shown, frame);
  writer->append(frame, runs, terminal_columns, terminal_rows, frame_bytes);
  notice_ended = false;
  if (notice_frames > 0) {
    writer->appendNotice(noticeText().substr(0, static_cast<std::size_t>(terminal_columns)),
                         terminal_rows - 1, frame_bytes);
    notice_ended = --notice_frames == 0;
  }
  if (answers.synchronized_output && !frame_bytes.empty()) {
    frame_bytes = SYNCHRONIZED_START + frame_bytes + SYNCHRONIZED_END;
  }
  frame_ready = true;
}

void TerminalCellSurface::present() {
  if (!frame_ready) {
    finishDrawing();
  }
  writeAll(output_fd, frame_bytes);
  last_frame_bytes = frame_bytes.size();
  shown = frame;
  if (notice_ended) {
    // The notice's row is the game's again.
    drawAllAgain();
  }
  frame_ready = false;
}

void TerminalCellSurface::clear(Rgb color) {
  frame.clear(color);
  frame_ready = false;
}

bool TerminalCellSurface::hasCharacter(std::uint32_t code_point) const {
  return !isControlCharacter(code_point);
}

void TerminalCellSurface::setDrawingPath(DrawingPath path) {
  settings.drawing_path = path;
}

void TerminalCellSurface::setReport(Report new_report) {
  report = std::move(new_report);
}

void TerminalCellSurface::setKeyRepeat(bool repeat) {
  terminal_input->setKeyRepeat(repeat);
}

InputSource &TerminalCellSurface::getInputSource() {
  return *input_state;
}

std::size_t TerminalCellSurface::getLastFrameBytes() const {
  return last_frame_bytes;
}

void TerminalCellSurface::followTerminal() {
  TerminalSession::trimHeldMessages();
  const bool resized = TerminalSession::takeResized();
  const bool resumed = TerminalSession::takeResumed();
  if (resized) {
    readTerminalSize();
  }
  if (resized || resumed) {
    drawAllAgain();
  }
}

void TerminalCellSurface::readTerminalSize() {
  winsize size{};
  if (ioctl(output_fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return;
  }
  const bool was_small = terminal_columns < settings.columns || terminal_rows < settings.rows;
  terminal_columns = size.ws_col;
  terminal_rows = size.ws_row;
  const bool small = terminal_columns < settings.columns || terminal_rows < settings.rows;
  if (!small) {
    notice_frames = 0;
  } else if (!was_small) {
    notice_frames = NOTICE_FRAMES;
    if (report) {
      report("TerminalCellSurface: " + noticeText());
    }
  }
}

std::string TerminalCellSurface::noticeText() const {
  return "The terminal is " + std::to_string(terminal_columns) + " x " +
         std::to_string(terminal_rows) + ", smaller than the game's " +
         std::to_string(settings.columns) + " x " + std::to_string(settings.rows) +
         ": only the top left shows.";
}

// The terminal's screen may hold anything now: the next frame clears it and
// writes every cell again, in its one write.
void TerminalCellSurface::drawAllAgain() {
  clear_first = true;
  writer->forget();
  shown.resize(0, 0);
}

} // namespace vn
