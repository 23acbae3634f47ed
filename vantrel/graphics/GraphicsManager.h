#ifndef VN_GRAPHICS_MANAGER_H
#define VN_GRAPHICS_MANAGER_H

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "vantrel/core/Manager.h"
#include "vantrel/graphics/CharacterChecks.h"
#include "vantrel/graphics/Color.h"
#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/DrawingPath.h"
#include "vantrel/resources/Frame.h"
#include "vantrel/world/Position.h"

namespace sf {
class RenderWindow;
}

namespace vn {

class Config;

/// Where drawText places a text around its position. Any other value draws as
/// left-aligned, so the type holds every int.
enum Alignment : int {
  ALIGN_LEFT = 0,
  ALIGN_CENTER,
  ALIGN_RIGHT,
};

/// The column of the first character of a text `length` characters long
/// placed around column `x` by `alignment`.
int alignedTextStart(int x, std::size_t length, Alignment alignment);

/// Owns the window (the back-end's cell surface) and draws coloured characters
/// in a grid of equal cells. Drawing operations take world positions.
/// Characters may be queued until the frame is shown (see DrawingPath), which
/// changes no pixel.
class GraphicsManager : public Manager {
public:
  /// The one graphics manager, made on first use.
  static GraphicsManager &getInstance();

  ~GraphicsManager() override;
  int startUp() override;
  void shutDown() override;

  /// Draws `ch` in the cell at `world_pos`; a byte beyond ASCII stands for
  /// the Latin-1 character of that number. A colour outside the eight is
  /// logged and the last colour drawn is used. -1 (logged) before start-up,
  /// -1 without a window.
  int drawCh(Position world_pos, char ch, Color color) const;

  /// Draws the character `code_point` in the cell at `world_pos`, in one of
  /// the eight colours, or in any colour on the window's background or on
  /// `background`. A character the font lacks is drawn as
  /// REPLACEMENT_CHARACTER; one two cells wide is not drawn (-1). Either is
  /// logged the first time only.
  ///@{
  int drawCh(Position world_pos, char32_t code_point, Color color) const;
  int drawCh(Position world_pos, char32_t code_point, Rgb color,
             std::optional<Rgb> background = std::nullopt) const;
  ///@}

  /// Draws the UTF-8 `text` along the row of `world_pos`, a character a cell,
  /// placed by `alignment`; a byte of invalid UTF-8 is drawn as
  /// REPLACEMENT_CHARACTER. -1 (logged) before start-up.
  ///@{
  int drawText(Position world_pos, std::string text, Alignment alignment, Color color) const;
  int drawText(Position world_pos, std::string text, Alignment alignment, Rgb color,
               std::optional<Rgb> background = std::nullopt) const;
  ///@}

  /// Draws `frame` row by row from `world_pos`, or centred on it, skipping the
  /// `transparent` character unless it is 0. Cells with colours of their own
  /// (Frame::getCellColors) take them; the others `color` and the window's
  /// background. -1 (logged) before start-up, -1 for an empty frame.
  ///@{
  int drawSpriteFrame(Position world_pos, Frame frame, bool centered, Color color,
                      char transparent) const;
  int drawSpriteFrame(Position world_pos, Frame frame, bool centered, Rgb color,
                      char transparent) const;
  ///@}

  /// Hands what is queued to be drawn now, without showing it, so that the
  /// refreshDisplay after it has only the frame to show. -1 before start-up
  /// or without a window, unlogged: refreshDisplay reports that.
  int finishDrawing();

  /// Draws what is queued and shows it, then clears for the next frame.
  int refreshDisplay();

  /// The colour each frame starts from, and behind every character without
  /// a background of its own; black until set. Setting a value outside the
  /// eight colours is refused with false. Setting either kind replaces the
  /// other: `getBackgroundColor` is the last of the eight set, and
  /// `getBackgroundRgb` the RGB value while one is set.
  ///@{
  bool setBackgroundColor(Color color);
  void setBackgroundColor(Rgb color);
  Color getBackgroundColor() const;
  std::optional<Rgb> getBackgroundRgb() const;
  ///@}

  /// The window's background as the screen shows it: the RGB value while one
  /// is set, else the one of the eight.
  Rgb getShownBackground() const;

  /// Draws along `path` from now on; what was drawn before is shown first. Start-up
  /// takes the configured path, and before it setting one does nothing; the
  /// path is DRAWING_PAINTED until the first start-up.
  ///@{
  void setDrawingPath(DrawingPath path);
  DrawingPath getDrawingPath() const;
  ///@}

  /// The window's size in cells and in pixels, taken from Config at start-up;
  /// 0 before the first start-up.
  ///@{
  int getHorizontalChars() const;
  int getVerticalChars() const;
  int getHorizontalPixels() const;
  int getVerticalPixels() const;
  ///@}

  /// The window as the back-end gives it, or null when there is none.
  CellSurface *getSurface() const;

  /// The SFML window, or null when there is none (the game plays in the
  /// terminal, say); in the desktop build only.
  /// The characters queued so far are drawn on it first, so that what the
  /// caller draws or reads comes after them.
  sf::RenderWindow *getWindow() const;

private:
  GraphicsManager();

  /// -1, with a message on the terminal and in the log, when no window can
  /// be opened: the display cannot be reached or the configured size is out of range.
  int checkEnvironment(const Config &config) const;

  /// Opens the configured window with its font; -1, said on the terminal
  /// and in the log, when it cannot be opened.
  int openSurface(const Config &config);

  /// The colour a Color draws characters in: the last drawn for a value
  /// outside the eight, which is logged.
  Rgb characterColor(Color color) const;

  /// What every drawCh comes to: one cell, in these colours.
  int drawCell(Position world_pos, char32_t code_point, Rgb color, Rgb background) const;

  /// Draws `frame` as drawSpriteFrame says, each cell without its own
  /// colour in `color_of_cell()`.
  template <typename ColorOfCell>
  int drawFrameCells(Position world_pos, const Frame &frame, bool centered,
                     ColorOfCell color_of_cell, char transparent) const;

  std::unique_ptr<CellSurface> surface;
  int window_horizontal_pixels;
  int window_vertical_pixels;
  int window_horizontal_chars;
  int window_vertical_chars;
  Color background_color;
  std::optional<Rgb> background_rgb;
  DrawingPath drawing_path;
  /// The colour of the last character drawn; an unsupported Color keeps it.
  mutable Rgb text_color;
  mutable CharacterChecks character_checks;
};

/// Pixels per cell across and down.
///@{
float cellWidth();
float cellHeight();
///@}

/// The top-left pixel of a cell, and the cell that holds a pixel; both in view
/// coordinates, truncated toward zero.
///@{
Position spacesToPixels(Position spaces);
Position pixelsToSpaces(Position pixels);
///@}

} // namespace vn

#endif
