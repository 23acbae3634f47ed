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

#include "vantrel/platform/desktop/WakeUps.h"

namespace vn {

namespace {

const unsigned int BITS_PER_PIXEL = 32;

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

/// Keeps what SFML writes to its error stream while it lives, instead of
/// letting it reach the terminal.
class SfmlComplaints {
public:
  SfmlComplaints() : terminal(sf::err().rdbuf(kept.rdbuf())) {}
  ~SfmlComplaints() { sf::err().rdbuf(terminal); }
  SfmlComplaints(const SfmlComplaints &) = delete;
  SfmlComplaints &operator=(const SfmlComplaints &) = delete;

  std::string text() const { return kept.str(); }

private:
  std::ostringstream kept;
  std::streambuf *terminal;
};

/// Makes the window and asks for vertical synchronisation, with what SFML
/// said meanwhile in `complaints`. Drivers without vertical synchronisation
/// (as under a virtual X server) make SFML complain as soon as the window is
/// made, and again when it is asked for; the game runs as well without it, so
/// the complaint is for the log, not the terminal.
std::unique_ptr<sf::RenderWindow> makeWindow(const SurfaceSettings &settings,
                                             std::string &complaints) {
  const SfmlComplaints kept;
  sf::VideoMode mode(static_cast<unsigned int>(settings.horizontal_pixels),
                     static_cast<unsigned int>(settings.vertical_pixels), BITS_PER_PIXEL);
  auto window = std::make_unique<sf::RenderWindow>(mode, settings.title,
                                                   static_cast<sf::Uint32>(settings.style));
  if (window->isOpen()) {
    window->setVerticalSyncEnabled(true);
  }
  complaints = kept.text();
  return window;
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

const float WINDOW_PIXELS_PER_PIXEL = 1;
const Rgb BLACK = {0, 0, 0};

} // namespace

DesktopCellSurface::DesktopCellSurface() = default;

DesktopCellSurface::~DesktopCellSurface() {
  stepBeforeWaking(nullptr);
  input_state.reset();
  window_events.reset();
  drawer.reset();
  shared_picture.reset();
  if (window) {
    window->close();
  }
}

bool DesktopCellSurface::canReachDisplay() {
  Display *display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return false;
  }
  XCloseDisplay(display);
  return true;
}

CellSurface::Opening DesktopCellSurface::open(const SurfaceSettings &settings) {
  display_name = XDisplayName(nullptr);
  // SFML aborts the program when the display cannot be reached.
  if (!canReachDisplay()) {
    return NO_DISPLAY;
  }
  window = makeWindow(settings, opening_notes);
  if (!window->isOpen()) {
    window.reset();
    return NO_WINDOW;
  }
  window->setMouseCursorVisible(settings.show_mouse);
  setWindowProcess(window->getSystemHandle());
  prepareWindow(*window);
  syncBeforeEachFrame();
  if (!font.loadFromFile(settings.font_file) || !font_characters.load(settings.font_file) ||
      !painter.load(settings.font_file)) {
    return NO_FONT;
  }
  painter.resize(settings.horizontal_pixels, settings.vertical_pixels, WINDOW_PIXELS_PER_PIXEL);
  team = std::make_unique<WorkerTeam>(WorkerTeam::helpersForThisMachine());
  painter.setTeam(team.get());
  if (xShmPictureAllowed()) {
    shared_picture = XShmPicture::open(window->getSystemHandle(), settings.horizontal_pixels,
                                       settings.vertical_pixels, team.get());
  }
  drawer = makeCellDrawer(settings.drawing_path, *window, font, painter, shared_picture.get());
  clear(BLACK);
  window_events = std::make_unique<WindowInputSource>(*window);
  input_state = std::make_unique<EventStateInputSource>(*window_events);
  return OPENED;
}

std::string DesktopCellSurface::getOpeningNotes() const {
  return opening_notes;
}

std::string DesktopCellSurface::getDisplayName() const {
  return display_name;
}

PixelPoint DesktopCellSurface::getScreenSize() const {
  const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
  return {static_cast<int>(desktop.width), static_cast<int>(desktop.height)};
}

void DesktopCellSurface::draw(const CellPicture &cell) {
  drawer->draw(cell);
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
  if (!drawer->showOnItsOwn()) {
    window->display();
  }
}

void DesktopCellSurface::clear(Rgb color) {
  drawer->clearTarget(color);
}

bool DesktopCellSurface::hasCharacter(std::uint32_t code_point) const {
  return font_characters.has(code_point);
}

void DesktopCellSurface::setDrawingPath(DrawingPath path) {
  drawer->flush();
  drawer = makeCellDrawer(path, *window, font, painter, shared_picture.get());
}

void DesktopCellSurface::setKeyRepeat(bool repeat) {
  window->setKeyRepeatEnabled(repeat);
}

InputSource &DesktopCellSurface::getInputSource() {
  return *input_state;
}

bool DesktopCellSurface::showsThroughSharedMemory() const {
  return shared_picture != nullptr;
}

void DesktopCellSurface::waitUntilShown() {
  if (shared_picture != nullptr) {
    shared_picture->awaitRead();
  }
}

sf::RenderWindow &DesktopCellSurface::handOutWindow() {
  // Without its font the window has no drawer, and nothing drawn.
  if (drawer) {
    drawer->targetHandedOut();
  }
  return *window;
}

} // namespace vn
