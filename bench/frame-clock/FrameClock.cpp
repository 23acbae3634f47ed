// Preloaded into a program (LD_PRELOAD) to time the frames it shows, from
// outside and unchanged. Lines go to the file that VN_FRAME_CLOCK names, each
// ending with the monotonic clock in nanoseconds: every buffer swap appends
// "asked <ns>" as it is called and "swap <ns>" as it returns, and so does a
// picture put through the X server's shared memory instead, from its first
// put to the flush that sends the puts (the server reads them, a few tenths
// of a millisecond for a whole window, while the program goes on), or a
// frame that changed nothing there, whose show only flushes that connection;
// the first sprite file the program opens appends "sprites <ns>" (a game loads its sprites
// between its splash screen and its menu); every key press or release the
// program reads from X appends "press <key> <server ms> <ns>" or
// "release <key> <server ms> <ns>": the key's code, the X server's own time of
// the event (its monotonic clock in milliseconds, 32 bits) and when the
// program read it. Only the "sprites" line is written at once; the others
// are kept until the program exits.

#include <GL/glx.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char *const CLOCK_FILE_VARIABLE = "VN_FRAME_CLOCK";
const char *const SPRITE_FOLDER = "sprites/";

long long monotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Enough for minutes of frames, so that no line is written to the file while
// frames are timed: a write would take its time out of the frame it notes.
const std::size_t LINE_BUFFER_BYTES = 1 << 22;

/// Notes a line; it reaches the file at once if `now`, else with the lines
/// after it, at the latest as the program exits.
void record(const char *what, const char *detail = "", bool now = false) {
  static FILE *file = nullptr;
  static char lines[LINE_BUFFER_BYTES];
  if (file == nullptr) {
    const char *name = std::getenv(CLOCK_FILE_VARIABLE);
    if (name == nullptr || (file = std::fopen(name, "a")) == nullptr) {
      return;
    }
    std::setvbuf(file, lines, _IOFBF, sizeof lines);
  }
  std::fprintf(file, "%s %s%lld\n", what, detail, monotonicNanoseconds());
  if (now) {
    std::fflush(file);
  }
}

template <typename Function> Function next(const char *name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void noteSpriteFile(const char *path) {
  static bool noted = false;
  if (!noted && path != nullptr && std::strstr(path, SPRITE_FOLDER) != nullptr) {
    noted = true;
    // At once: a watcher waits for the splash screen to end.
    record("sprites", "", true);
  }
}

/// The connection that puts shared pictures, once it has put one, and
/// whether a put waits for the XFlush that sends it. The puts of OpenGL's own buffer swaps
/// (Mesa's software rasteriser puts its picture so too) are the swap's.
Display *shared_picture_display = nullptr;
bool putting = false;
bool swapping = false;

void noteKeyEvent(const XEvent &event) {
  if (event.type != KeyPress && event.type != KeyRelease) {
    return;
  }
  char key_and_time[64];
  std::snprintf(key_and_time, sizeof key_and_time, "%u %" PRIu32 " ", event.xkey.keycode,
                static_cast<std::uint32_t>(event.xkey.time));
  record(event.type == KeyPress ? "press" : "release", key_and_time);
}

} // namespace

extern "C" {

Bool XCheckIfEvent(Display *display, XEvent *event,
                   Bool (*predicate)(Display *, XEvent *, XPointer), XPointer argument) {
  static auto real =
      next<Bool (*)(Display *, XEvent *, Bool(*)(Display *, XEvent *, XPointer), XPointer)>(
          "XCheckIfEvent");
  const Bool found = real(display, event, predicate, argument);
  if (found) {
    noteKeyEvent(*event);
  }
  return found;
}

void glXSwapBuffers(Display *display, GLXDrawable drawable) {
  static auto real = next<void (*)(Display *, GLXDrawable)>("glXSwapBuffers");
  record("asked");
  swapping = true;
  real(display, drawable);
  swapping = false;
  record("swap");
}

Bool XShmPutImage(Display *display, Drawable drawable, GC context, XImage *image, int source_x,
                  int source_y, int x, int y, unsigned int width, unsigned int height,
                  Bool send_event) {
  static auto real = next<Bool (*)(Display *, Drawable, GC, XImage *, int, int, int, int,
                                   unsigned int, unsigned int, Bool)>("XShmPutImage");
  if (!swapping && !putting) {
    shared_picture_display = display;
    putting = true;
    record("asked");
  }
  return real(display, drawable, context, image, source_x, source_y, x, y, width, height,
              send_event);
}

int XFlush(Display *display) {
  static auto real = next<int (*)(Display *)>("XFlush");
  const bool shown_here = !swapping && display == shared_picture_display;
  if (shown_here && !putting) {
    record("asked");
  }
  const int result = real(display);
  if (shown_here) {
    putting = false;
    record("swap");
  }
  return result;
}

FILE *fopen64(const char *path, const char *mode) {
  static auto real = next<FILE *(*)(const char *, const char *)>("fopen64");
  noteSpriteFile(path);
  return real(path, mode);
}

FILE *fopen(const char *path, const char *mode) {
  static auto real = next<FILE *(*)(const char *, const char *)>("fopen");
  noteSpriteFile(path);
  return real(path, mode);
}
}
