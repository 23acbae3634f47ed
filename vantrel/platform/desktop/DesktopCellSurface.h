#ifndef VN_DESKTOP_CELL_SURFACE_H
#define VN_DESKTOP_CELL_SURFACE_H

#include <memory>
#include <string>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/EventStateInputSource.h"
#include "vantrel/platform/desktop/CellDrawer.h"
#include "vantrel/platform/desktop/FontCharacters.h"
#include "vantrel/platform/desktop/WindowInputSource.h"

namespace vn {

/// A desktop window through SFML 2: cells painted into one picture, or drawn
/// per cell with a TrueType font, by one of the cell drawers; input from the
/// window's events.
class DesktopCellSurface : public CellSurface {
public:
  DesktopCellSurface();
  ~DesktopCellSurface() override;

  Opening open(const SurfaceSettings &settings) override;
  std::string getDisplayName() const override;
  std::string getOpeningNotes() const override;
  PixelPoint getScreenSize() const override;
  void draw(const CellPicture &cell) override;
  void finishDrawing() override;
  void present() override;
  void clear(Rgb color) override;
  /// As sf::Font: whether FreeType maps `code_point` to a glyph in the font.
  bool hasCharacter(std::uint32_t code_point) const override;
  void setDrawingPath(DrawingPath path) override;
  void setKeyRepeat(bool repeat) override;
  InputSource &getInputSource() override;

  /// Whether the X display (DISPLAY) can be reached.
  static bool canReachDisplay();

  /// Whether the painted picture goes to the window through the X server's
  /// shared memory, rather than OpenGL.
  bool showsThroughSharedMemory() const;

  /// Returns once the X server has the picture last presented through
  /// shared memory, which it reads while the game goes on: for code that
  /// reads the window back through another connection.
  void waitUntilShown();

  /// The window itself, for code that draws on it or reads it back: what was
  /// drawn so far is put on it first, and the frame's later cells go over
  /// whatever is drawn on it.
  sf::RenderWindow &handOutWindow();

private:
  std::string display_name;
  std::string opening_notes;
  sf::Font font;
  /// The same font's characters, which sf::Font does not tell.
  FontCharacters font_characters;
  std::unique_ptr<sf::RenderWindow> window;
  /// Threads that share out large repaints and their copies.
  std::unique_ptr<WorkerTeam> team;
  /// The picture the painted path shows, kept across changes of path.
  CellPainter painter;
  /// Where the display allows, the painted picture goes to the window
  /// through it.
  std::unique_ptr<XShmPicture> shared_picture;
  std::unique_ptr<CellDrawer> drawer;
  std::unique_ptr<WindowInputSource> window_events;
  std::unique_ptr<EventStateInputSource> input_state;
};

} // namespace vn

#endif
