// Preloaded into a program (LD_PRELOAD) to time the frames it shows, from
// outside and unchanged. Every buffer swap appends "swap <ns>" to the file
// that VN_FRAME_CLOCK names, with the monotonic clock in nanoseconds, and the
// first sprite file the program opens appends "sprites <ns>": a game loads
// its sprites between its splash screen and its menu.

#include <GL/glx.h>
#include <dlfcn.h>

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

void record(const char *what) {
  static FILE *file = nullptr;
  if (file == nullptr) {
    const char *name = std::getenv(CLOCK_FILE_VARIABLE);
    if (name == nullptr || (file = std::fopen(name, "a")) == nullptr) {
      return;
    }
  }
  // Flushed at once, so that a watcher sees each line as it happens.
  std::fprintf(file, "%s %lld\n", what, monotonicNanoseconds());
  std::fflush(file);
}

template <typename Function> Function next(const char *name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void noteSpriteFile(const char *path) {
  static bool noted = false;
  if (!noted && path != nullptr && std::strstr(path, SPRITE_FOLDER) != nullptr) {
    noted = true;
    record("sprites");
  }
}

} // namespace

extern "C" {

void glXSwapBuffers(Display *display, GLXDrawable drawable) {
  static auto real = next<void (*)(Display *, GLXDrawable)>("glXSwapBuffers");
  real(display, drawable);
  record("swap");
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
