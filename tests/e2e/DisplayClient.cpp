#include "e2e/DisplayClient.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// Xlib's macros (None, Status, Bool) clash with C++ headers: include it last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vn::e2e {

namespace {

const int RGBA_CHANNELS = 4;
const int BITS_PER_PIXEL = 32;
const sf::Uint8 OPAQUE = 255;

/// A window may vanish while it is being read (the program under test ends):
/// that X error is expected, and Xlib's default handler would end the test.
int ignoreError(Display *, XErrorEvent *) {
  return 0;
}

/// Converts a 24-bit picture, which X keeps in 32 bits a pixel; an empty image
/// for any other layout.
sf::Image toImage(const XImage &image) {
  sf::Image picture;
  if (image.bits_per_pixel != BITS_PER_PIXEL) {
    return picture;
  }
  const int red_shift = __builtin_ctzl(image.red_mask);
  const int green_shift = __builtin_ctzl(image.green_mask);
  const int blue_shift = __builtin_ctzl(image.blue_mask);
  std::vector<sf::Uint8> rgba(static_cast<size_t>(image.width * image.height * RGBA_CHANNELS));
  sf::Uint8 *out = rgba.data();
  for (int y = 0; y < image.height; y++) {
    const auto *row = reinterpret_cast<const std::uint32_t *>(
        image.data + static_cast<ptrdiff_t>(y) * image.bytes_per_line);
    for (int x = 0; x < image.width; x++) {
      const std::uint32_t pixel = row[x];
      *out++ = static_cast<sf::Uint8>(pixel >> red_shift);
      *out++ = static_cast<sf::Uint8>(pixel >> green_shift);
      *out++ = static_cast<sf::Uint8>(pixel >> blue_shift);
      *out++ = OPAQUE;
    }
  }
  picture.create(static_cast<unsigned int>(image.width), static_cast<unsigned int>(image.height),
                 rgba.data());
  return picture;
}

} // namespace

DisplayClient::DisplayClient(const std::string &display_name)
    : display(XOpenDisplay(display_name.c_str())) {
  if (display == nullptr) {
    throw std::runtime_error("cannot open display " + display_name);
  }
  XSetErrorHandler(ignoreError);
}

DisplayClient::~DisplayClient() {
  XCloseDisplay(display);
}

sf::Image DisplayClient::grab(WindowId window) const {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) {
    return {};
  }
  int left = 0;
  int top = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &left, &top, &child);
  XImage *image =
      XGetImage(display, attributes.root, left, top, static_cast<unsigned int>(attributes.width),
                static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    return {};
  }
  sf::Image picture = toImage(*image);
  XDestroyImage(image);
  return picture;
}

void DisplayClient::requestClose(WindowId window) const {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

} // namespace vn::e2e
