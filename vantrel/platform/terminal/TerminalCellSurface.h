#ifndef VN_TERMINAL_CELL_SURFACE_H
#define VN_TERMINAL_CELL_SURFACE_H

#include <functional>
#include <memory>
#include <string>

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/EventStateInputSource.h"
#include "vantrel/platform/paint/CellFrame.h"
#include "vantrel/platform/terminal/CellWriter.h"
#include "vantrel/platform/terminal/TerminalInputSource.h"
#include "vantrel/platform/terminal/TerminalSession.h"
#include "vantrel/platform/terminal/Terminfo.h"

namespace vn {

/// The text terminal the program was started from, as the window: one
/// terminal cell for each cell of the game's view, on the terminal's
/// full-screen (alternate) screen with the cursor hidden. Each frame writes
/// only the cells that changed, in one write, inside synchronized output
/// where the terminal has it; a terminal smaller than the view shows what
/// fits and says so once. Input is the terminal's keys, mouse and focus. On
/// the per-cell drawing path every cell is written every frame: the
/// reference that shows the same screen.
class TerminalCellSurface : public CellSurface {
public:
  TerminalCellSurface();
  ~TerminalCellSurface() override;

  /// NO_TERMINAL when standard output is not a terminal, or its modes
  /// cannot be set. Needs no font.
  Opening open(const SurfaceSettings &settings) override;
  /// The terminal's device, as "/dev/pts/3".
  std::string getDisplayName() const override;
  /// The terminal's size in the window's pixels per cell.
  PixelPoint getScreenSize() const override;
  void draw(const CellPicture &cell) override;
  /// Makes the frame's bytes, which present writes.
  void finishDrawing() override;
  void present() override;
  void clear(Rgb color) override;
  /// Every character but control characters: the terminal's font is its own.
  bool hasCharacter(std::uint32_t code_point) const override;
  /// Only the changed cells (painted), or every cell (per-cell).
  void setDrawingPath(DrawingPath path) override;
  void setKeyRepeat(bool repeat) override;
  InputSource &getInputSource() override;
  /// The terminal too small for the game, and what the terminal sent that
  /// is not understood (once each).
  void setReport(Report report) override;

  /// How many bytes the last frame wrote.
  std::size_t getLastFrameBytes() const;

private:
  std::string modesOnEntry() const;
  std::string modesOnLeaving() const;
  void followTerminal();
  void readTerminalSize();
  void drawAllAgain();
  std::string noticeText() const;

  int input_fd;
  int output_fd;
  bool own_input;
  std::unique_ptr<Terminfo> terminfo;
  std::unique_ptr<TerminalSession> session;
  std::unique_ptr<CellWriter> writer;
  TerminalAnswers answers;
  std::unique_ptr<TerminalInputSource> terminal_input;
  std::unique_ptr<EventStateInputSource> input_state;
  Report report;
  SurfaceSettings settings;
  /// The frame being drawn, and the one the terminal shows.
  CellFrame frame;
  CellFrame shown;
  int terminal_columns;
  int terminal_rows;
  /// Frames the notice of a small terminal still shows.
  int notice_frames;
  bool notice_ended;
  /// The next frame starts by clearing the screen.
  bool clear_first;
  std::string frame_bytes;
  bool frame_ready;
  std::size_t last_frame_bytes;
};

} // namespace vn

#endif
