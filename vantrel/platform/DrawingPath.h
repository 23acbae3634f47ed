#ifndef VN_PLATFORM_DRAWING_PATH_H
#define VN_PLATFORM_DRAWING_PATH_H

#include <string>

namespace vn {

/// How the graphics manager puts characters on the window, where the back-end
/// has a choice (the desktop's). Painting is many times faster where OpenGL is
/// rendered in software; drawing per cell is the reference.
enum DrawingPath {
  DRAWING_PAINTED = 0, ///< painted into one picture, of which what changed is shown
  DRAWING_PER_CELL,    ///< a rectangle and a text drawn straight away for each cell
};

/// The configuration's name of `path`: "painted" or "per-cell".
std::string drawingPathName(DrawingPath path);

/// Sets `path` from its name ("batched", the name painting had before, is
/// read as "painted"); false and `path` untouched for any other name.
bool drawingPathFromName(const std::string &name, DrawingPath &path);

} // namespace vn

#endif
