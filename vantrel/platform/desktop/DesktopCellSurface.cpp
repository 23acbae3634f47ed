#include "vantrel/platform/desktop/DesktopCellSurface.h"

#include <sstream>

#include <GL/glx.h>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/System/Err.hpp>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include "vantrel/platform/desktop/CharacterCell.h"
#include "vantrel/platform/desktop/WakeUps.h"

namespace vn {

namespace {

const unsigned int BITS_PER_PIXEL = 32;

/// Whether the X display can be reached: SFML aborts the program when it cannot.
bool canOpenDisplay(std::string &display_name) {
  display_name = XDisplayName(nullptr);
  Display *display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return false;
  }
  XCloseDisplay(display);
  return true;
}

/// Names this process as the window's owner (_NET_WM_PID), so that window
/// managers and tools such as `xdotool search --pid` find the window.
void setWindowProcess(sf::WindowHandle window) {
  Display *display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return;
  }
  const Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  // Xlib takes 32-bit properties as longs.
  const unsigned long pid = static_cast<unsigned long>(getpid());
  XChangeProperty(display, window, net_wm_pid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char *>(&pid), 1);
  XCloseDisplay(display);
}

/// Asks for vertical synchronisation. Drivers without it (as under a virtual
/// X server) make SFML complain on the terminal at every start; the game runs
/// as well without it, so that complaint is dropped.
void askForVerticalSync(sf::RenderWindow &window) {
  std::ostringstream complaint;
  std::streambuf *terminal = sf::err().rdbuf(complaint.rdbuf());
  window.setVerticalSyncEnabled(true);
  sf::err().rdbuf(terminal);
}

/// Draws a textured and a plain shape once, as every frame does (the texture
/// a throwaway one, so that the font's page stays as it was), and shows the
/// window cleared: the OpenGL driver builds its drawing code and the display
/// server its copy of the window now, rather than in the game's first frames,
/// which they would make tens of milliseconds late.
void prepareWindow(sf::RenderWindow &window) {
  sf::Texture texture;
  if (texture.create(1, 1)) {
    texture.setSmooth(true);
    window.draw(sf::Sprite(texture));
  }
  window.draw(sf::RectangleShape(sf::Vector2f(1, 1)));
  glFlush();
  window.clear();
  window.display();
}

/// Has each frame's sleep make a round trip to the display server, on the
/// window's own connection, shortly before the frame is shown. The first trip
/// after a pause can be slow, as when the machine's memory manager has been
/// through the processes' memory: made ahead, that cost is no longer the
/// buffer swap's, which then hands the picture over at the deadline.
void syncBeforeEachFrame() {
  Display *display = glXGetCurrentDisplay();
  if (display != nullptr) {
    stepBeforeWaking([display] { XSync(display, False); });
  }
}

sf::Color sfmlColor(Rgb color) {
  return sf::Color(color.red, color.green, color.blue);
}

CharacterCell characterCell(const CellPicture &picture) {
  CharacterCell cell;
  cell.background = sf::FloatRect(picture.background.left, picture.background.top,
                                  picture.background.width, picture.background.height);
  cell.background_color = sfmlColor(picture.background_color);
  cell.origin = sf::Vector2f(picture.origin_x, picture.origin_y);
  cell.code_point = picture.code_point;
  cell.color = sfmlColor(picture.color);
  cell.character_size = picture.character_size;
  return cell;
}

} // namespace

DesktopCellSurface::DesktopCellSurface() = default;

DesktopCellSurface::~DesktopCellSurface() {
  stepBeforeWaking(nullptr);
  input_state.reset();
  window_events.reset();
  drawer.reset();
  if (window) {
    window->close();
  }
}

CellSurface::Opening DesktopCellSurface::open(const SurfaceSettings &settings) {
  if (!canOpenDisplay(display_name)) {
    return NO_DISPLAY;
  }
  sf::VideoMode mode(static_cast<unsigned int>(settings.horizontal_pixels),
                     static_cast<unsigned int>(settings.vertical_pixels), BITS_PER_PIXEL);
  window = std::make_unique<sf::RenderWindow>(mode, settings.title,
                                              static_cast<sf::Uint32>(settings.style));
  if (!window->isOpen()) {
    window.reset();
    return NO_WINDOW;
  }
  window->setMouseCursorVisible(settings.show_mouse);
  setWindowProcess(window->getSystemHandle());
  askForVerticalSync(*window);
  prepareWindow(*window);
  syncBeforeEachFrame();
  if (!font.loadFromFile(settings.font_file) || !font_characters.load(settings.font_file)) {
    return NO_FONT;
  }
  drawer = makeCellDrawer(settings.drawing_path, *window, font);
  window_events = std::make_unique<WindowInputSource>(*window);
  input_state = std::make_unique<EventStateInputSource>(*window_events);
  return OPENED;
}

std::string DesktopCellSurface::getDisplayName() const {
  return display_name;
}

PixelPoint DesktopCellSurface::getScreenSize() const {
  const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
  return {static_cast<int>(desktop.width), static_cast<int>(desktop.height)};
}

void DesktopCellSurface::draw(const CellPicture &cell) {
  drawer->draw(characterCell(cell));
}

void DesktopCellSurface::finishDrawing() {
  drawer->flush();
  // The OpenGL driver may hold the drawing back until the picture is shown,
  // or draw it on threads of its own: finished now, it is done before the
  // game loop's sleep to the deadline, within the work that the loop times,
  // and the buffer swap at the deadline has only the hand-over left.
  // Drawing left the window's context current.
  glFinish();
}

void DesktopCellSurface::present() {
  drawer->flush();
  window->display();
}

void DesktopCellSurface::clear(Rgb color) {
  window->clear(sfmlColor(color));
  drawer->targetCleared(sfmlColor(color));
}

bool DesktopCellSurface::hasCharacter(std::uint32_t code_point) const {
  return font_characters.has(code_point);
}

void DesktopCellSurface::setDrawingPath(DrawingPath path) {
  drawer->flush();
  drawer = makeCellDrawer(path, *window, font);
}

void DesktopCellSurface::setKeyRepeat(bool repeat) {
  window->setKeyRepeatEnabled(repeat);
}

InputSource &DesktopCellSurface::getInputSource() {
  return *input_state;
}

sf::RenderWindow &DesktopCellSurface::handOutWindow() {
  // Without its font the window has no drawer, and nothing queued.
  if (drawer) {
    drawer->flush();
    drawer->targetHandedOut();
  }
  return *window;
}

std::unique_ptr<CellSurface> makeCellSurface() {
  return std::make_unique<DesktopCellSurface>();
}

} // namespace vn
