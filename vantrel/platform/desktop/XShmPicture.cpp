#include "vantrel/platform/desktop/XShmPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vn {

namespace {

const int BITS_PER_PIXEL = 32;
const unsigned long RED_MASK = 0xFF0000;
const unsigned long GREEN_MASK = 0x00FF00;
const unsigned long BLUE_MASK = 0x0000FF;
const int RED_SHIFT = 16;
const int GREEN_SHIFT = 8;
const int ALPHA_SHIFT = 24;

/// A red, green, blue and alpha byte pixel as the window's 32-bit word:
/// alpha, red, green and blue from the highest byte down.
std::uint32_t windowPixel(const std::uint8_t *rgba) {
  return static_cast<std::uint32_t>(rgba[3]) << ALPHA_SHIFT |
         static_cast<std::uint32_t>(rgba[0]) << RED_SHIFT |
         static_cast<std::uint32_t>(rgba[1]) << GREEN_SHIFT | rgba[2];
}

/// Copies `count` pixels of the picture into the window's format: read as
/// little-endian words, red and blue change places. The shared picture is
/// written past the caches (the server reads it from memory once it is put),
/// which leaves them holding the painted picture for the next frame.
void copyPixels(const std::uint8_t *rgba, std::uint32_t *out, int count) {
  int pixel = 0;
#if defined(__SSE2__)
  const int ALIGNMENT = 16;
  for (; pixel < count && reinterpret_cast<std::uintptr_t>(out + pixel) % ALIGNMENT != 0; pixel++) {
    out[pixel] = windowPixel(rgba + pixel * 4);
  }
  const __m128i red_and_blue = _mm_set1_epi32(0x00FF00FF);
  for (; pixel + 4 <= count; pixel += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(rgba + pixel * 4));
    const __m128i outer = _mm_and_si128(four, red_and_blue);
    const __m128i swapped = _mm_or_si128(_mm_slli_epi32(outer, 16), _mm_srli_epi32(outer, 16));
    const __m128i kept = _mm_andnot_si128(red_and_blue, four);
    _mm_stream_si128(reinterpret_cast<__m128i *>(out + pixel), _mm_or_si128(kept, swapped));
  }
#endif
  for (; pixel < count; pixel++) {
    out[pixel] = windowPixel(rgba + pixel * 4);
  }
}

/// Has the copies' writes past the caches reach memory before the writes
/// that follow, such as the unlock that hands the part to the thread that
/// puts it.
void finishCopies() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

/// Whether the host writes words as the server reads them from its images.
bool hostOrderIsServers(Display *display) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  return ImageByteOrder(display) == LSBFirst;
#else
  return ImageByteOrder(display) == MSBFirst;
#endif
}

bool isTrueColorWord(const XWindowAttributes &attributes) {
  const Visual *visual = attributes.visual;
  return visual != nullptr && visual->c_class == TrueColor && visual->red_mask == RED_MASK &&
         visual->green_mask == GREEN_MASK && visual->blue_mask == BLUE_MASK &&
         attributes.depth >= 24;
}

// Xlib reports a refused attachment (a server on another machine) only
// through the error handler, which by default ends the program.
bool attach_refused = false;

int noteRefusal(Display * /*display*/, XErrorEvent * /*error*/) {
  attach_refused = true;
  return 0;
}

bool attach(Display *display, XShmSegmentInfo &segment) {
  XSync(display, False);
  attach_refused = false;
  const auto previous = XSetErrorHandler(noteRefusal);
  const Status status = XShmAttach(display, &segment);
  XSync(display, False);
  XSetErrorHandler(previous);
  return status != 0 && !attach_refused;
}

} // namespace

struct XShmPicture::Connection {
  Display *display = nullptr;
  Window window = 0;
  GC context = nullptr;
  XImage *image = nullptr;
  XShmSegmentInfo segment = {};
  bool attached = false;

  ~Connection() {
    if (attached) {
      XShmDetach(display, &segment);
      XSync(display, False);
    }
    if (image != nullptr) {
      // The pixels are the shared segment's, not Xlib's to free.
      image->data = nullptr;
      XDestroyImage(image);
    }
    if (segment.shmaddr != nullptr) {
      shmdt(segment.shmaddr);
    }
    if (context != nullptr) {
      XFreeGC(display, context);
    }
    if (display != nullptr) {
      XCloseDisplay(display);
    }
  }

  /// Makes the image and its segment, which the system frees once both this
  /// process and the server have let go of it.
  bool makeImage(Visual *visual, int depth, int width, int height) {
    image = XShmCreateImage(display, visual, static_cast<unsigned int>(depth), ZPixmap, nullptr,
                            &segment, static_cast<unsigned int>(width),
                            static_cast<unsigned int>(height));
    if (image == nullptr || image->bits_per_pixel != BITS_PER_PIXEL ||
        image->bytes_per_line != width * 4) {
      return false;
    }
    const auto bytes = static_cast<std::size_t>(image->bytes_per_line) * height;
    segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment.shmid < 0) {
      return false;
    }
    void *memory = shmat(segment.shmid, nullptr, 0);
    if (memory == reinterpret_cast<void *>(-1)) {
      shmctl(segment.shmid, IPC_RMID, nullptr);
      return false;
    }
    segment.shmaddr = image->data = static_cast<char *>(memory);
    segment.readOnly = False;
    attached = attach(display, segment);
    shmctl(segment.shmid, IPC_RMID, nullptr);
    return attached;
  }

  std::uint32_t *row(int y) const {
    return reinterpret_cast<std::uint32_t *>(image->data + static_cast<std::ptrdiff_t>(y) *
                                                               image->bytes_per_line);
  }
};

std::unique_ptr<XShmPicture> XShmPicture::open(sf::WindowHandle window, int width, int height,
                                               WorkerTeam *team) {
  auto connection = std::make_unique<Connection>();
  connection->display = XOpenDisplay(nullptr);
  Display *display = connection->display;
  if (display == nullptr || width <= 0 || height <= 0 || !XShmQueryExtension(display) ||
      !hostOrderIsServers(display)) {
    return nullptr;
  }
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0 || !isTrueColorWord(attributes)) {
    return nullptr;
  }
  connection->window = window;
  if (!connection->makeImage(attributes.visual, attributes.depth, width, height)) {
    return nullptr;
  }
  XGCValues values;
  values.graphics_exposures = False;
  connection->context = XCreateGC(display, window, GCGraphicsExposures, &values);
  XSelectInput(display, window, ExposureMask);
  // Made while the window lives, whenever the connection is next used.
  XSync(display, False);
  return std::unique_ptr<XShmPicture>(new XShmPicture(std::move(connection), team));
}

XShmPicture::XShmPicture(std::unique_ptr<Connection> new_connection, WorkerTeam *new_team)
    : connection(std::move(new_connection)), team(new_team), unread_shows(0) {}

XShmPicture::~XShmPicture() = default;

PixelBox XShmPicture::getBox() const {
  return {0, 0, connection->image->width, connection->image->height};
}

void XShmPicture::copy(const PixelCanvas &picture, const std::vector<PixelBox> &boxes) {
  awaitRead();
  for (const PixelBox &box : boxes) {
    const auto width = static_cast<std::size_t>(std::max(box.right - box.left, 0));
    const auto height = static_cast<std::size_t>(std::max(box.bottom - box.top, 0));
    shareRows(team, box.top, box.bottom, width * height, [&](int top, int bottom) {
      copyPart(picture, {box.left, top, box.right, bottom});
    });
  }
  willShow(boxes);
}

void XShmPicture::copyPart(const PixelCanvas &picture, const PixelBox &part) {
  const PixelBox box = part.intersection(getBox()).intersection(picture.getBox());
  const std::size_t row_bytes = static_cast<std::size_t>(picture.getWidth()) * 4;
  for (int y = box.top; y < box.bottom; y++) {
    copyPixels(picture.getBytes() + y * row_bytes + static_cast<std::size_t>(box.left) * 4,
               connection->row(y) + box.left, box.right - box.left);
  }
  finishCopies();
}

void XShmPicture::willShow(const std::vector<PixelBox> &boxes) {
  for (const PixelBox &wanted : boxes) {
    const PixelBox box = wanted.intersection(getBox());
    if (!box.isEmpty()) {
      copied.push_back(box);
    }
  }
}

void XShmPicture::show() {
  // Nothing new: only what else is queued goes to the server.
  if (copied.empty()) {
    XFlush(connection->display);
    return;
  }
  for (std::size_t index = 0; index < copied.size(); index++) {
    const PixelBox &box = copied[index];
    // The server says when it has read the last part, so that the next
    // frame's copy can start without asking.
    const Bool tell_when_read = index + 1 == copied.size() ? True : False;
    XShmPutImage(connection->display, connection->window, connection->context, connection->image,
                 box.left, box.top, box.left, box.top,
                 static_cast<unsigned int>(box.right - box.left),
                 static_cast<unsigned int>(box.bottom - box.top), tell_when_read);
  }
  copied.clear();
  unread_shows++;
  XFlush(connection->display);
}

// The server reads the puts in order and answers each show's last: once the
// answers are in, or after a round trip when they are not yet (an error
// would have sent none), the segment is free.
void XShmPicture::awaitRead() {
  if (unread_shows == 0) {
    return;
  }
  Display *display = connection->display;
  const int completion = XShmGetEventBase(display) + ShmCompletion;
  const auto isCompletion = [](Display *, XEvent *event, XPointer type) -> Bool {
    return event->type == *reinterpret_cast<const int *>(type) ? True : False;
  };
  XPointer type = reinterpret_cast<XPointer>(const_cast<int *>(&completion));
  XEvent event;
  while (unread_shows > 0 && XCheckIfEvent(display, &event, isCompletion, type)) {
    unread_shows--;
  }
  if (unread_shows == 0) {
    return;
  }
  XSync(display, False);
  while (XCheckIfEvent(display, &event, isCompletion, type)) {
  }
  unread_shows = 0;
}

bool XShmPicture::takeLostPicture() {
  bool lost = false;
  XEvent event;
  while (XCheckWindowEvent(connection->display, connection->window, ExposureMask, &event)) {
    lost = true;
  }
  return lost;
}

bool xShmPictureAllowed() {
  const char *setting = std::getenv("VN_X_SHARED_MEMORY");
  if (setting == nullptr) {
    return true;
  }
  const std::string value = setting;
  return value != "0" && value != "off";
}

} // namespace vn
