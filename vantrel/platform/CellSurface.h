#ifndef VN_PLATFORM_CELL_SURFACE_H
#define VN_PLATFORM_CELL_SURFACE_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vantrel/platform/DrawingPath.h"
#include "vantrel/platform/InputEvent.h"
#include "vantrel/platform/InputSource.h"
#include "vantrel/platform/Rgb.h"
#include "vantrel/platform/SurfacePlace.h"

namespace vn {

/// A rectangle in pixels.
struct PixelRect {
  /// The top-left corner, and the size.
  ///@{
  float left;
  float top;
  float width;
  float height;
  ///@}
};

/// One character to draw, placed in pixels: a background rectangle, and the
/// character on top of it, bold, its text origin at `origin`.
struct CellPicture {
  /// The rectangle behind the character, and its colour.
  ///@{
  PixelRect background;
  Rgb background_color;
  ///@}
  /// Where the character's text is placed; its glyph hangs below the origin
  /// as in any text line of `character_size`.
  ///@{
  float origin_x;
  float origin_y;
  ///@}
  /// The character, a Unicode code point; a space or other blank draws only
  /// the background.
  std::uint32_t code_point;
  /// The character's colour.
  Rgb color;
  /// The character's size in pixels, as a text line's height.
  unsigned int character_size;
  /// The cell's place in the window's grid of cells, counted from the
  /// top-left cell; a cell outside the window has a place outside the grid.
  ///@{
  int column;
  int row;
  ///@}
};

/// What the window is opened with.
struct SurfaceSettings {
  /// The window's size in pixels.
  ///@{
  int horizontal_pixels;
  int vertical_pixels;
  ///@}
  /// The window's title.
  std::string title;
  /// The configuration's window style value.
  int style;
  /// Whether the mouse pointer shows over the window.
  bool show_mouse;
  /// The TrueType font's file, found already.
  std::string font_file;
  /// How cells are put on the window, where the back-end has a choice.
  DrawingPath drawing_path;
  /// The window's size in cells.
  ///@{
  int columns;
  int rows;
  ///@}
};

/// The window of character cells a game draws into and reads input from: the
/// one thing each back-end must give for the picture. Cells are drawn in the
/// order they come and shown together by `present`; `finishDrawing` before it
/// starts the drawing's work early, so that showing has only the picture to
/// hand over.
class CellSurface {
public:
  /// How opening ended.
  enum Opening {
    OPENED,
    NO_DISPLAY,  ///< the window system cannot be reached; `getDisplayName` says which
    NO_WINDOW,   ///< the window could not be made
    NO_FONT,     ///< the font cannot be read
    NO_TERMINAL, ///< the terminal asked for is not there (standard output is none) or cannot be set
  };

  /// Where the back-end writes what the user should hear of later (a
  /// terminal too small for the game, say): a line of the log.
  using Report = std::function<void(const std::string &line)>;

  virtual ~CellSurface();

  /// Opens the window and loads the font; only an opened surface draws.
  virtual Opening open(const SurfaceSettings &settings) = 0;

  /// The display that opening tried, for the message when it cannot be
  /// reached; "" when none is named (on X, DISPLAY is not set).
  virtual std::string getDisplayName() const = 0;

  /// What the window system said while opening, for the log rather than the
  /// terminal: lines, each ending with a newline; "" when it said nothing.
  virtual std::string getOpeningNotes() const;

  /// The size of the whole screen in pixels, as far as the back-end knows it.
  virtual PixelPoint getScreenSize() const = 0;

  /// Draws `cell`, or queues it to be drawn, in order, before `present`.
  virtual void draw(const CellPicture &cell) = 0;

  /// Hands everything drawn since the last `clear` to be drawn now, without
  /// showing it, so that the drawing is done by the `present` that follows.
  virtual void finishDrawing() = 0;

  /// Shows everything drawn since the last `clear`.
  virtual void present() = 0;

  /// Starts the next picture: every pixel `color`.
  virtual void clear(Rgb color) = 0;

  /// Whether the font has a glyph of its own for `code_point`; false before
  /// the font is loaded.
  virtual bool hasCharacter(std::uint32_t code_point) const = 0;

  /// Draws along `path` from now on, when the back-end has more than one way.
  virtual void setDrawingPath(DrawingPath path) = 0;

  /// Whether a key held down sends its press again and again.
  virtual void setKeyRepeat(bool repeat) = 0;

  /// The window's events, and the keyboard and mouse state kept from them.
  virtual InputSource &getInputSource() = 0;

  /// Sends what the surface has to say to `report` from now on; before
  /// `open`, so that opening can say something too. Back-ends with nothing
  /// to say keep the default, which drops it.
  virtual void setReport(Report report);
};

/// The back-end's surface, not yet open: where `place` asks for, when the
/// back-end has a choice. The desktop's plays in a window, or in the
/// terminal standard output is on (SURFACE_AUTOMATIC: in the terminal only
/// when the window system cannot be reached); a page has its canvas only.
std::unique_ptr<CellSurface> makeCellSurface(SurfacePlace place = SURFACE_AUTOMATIC);

} // namespace vn

#endif
