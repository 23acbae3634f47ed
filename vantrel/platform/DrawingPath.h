#ifndef VN_PLATFORM_DRAWING_PATH_H
#define VN_PLATFORM_DRAWING_PATH_H

#include <string>

namespace vn {

/// How the graphics manager puts characters on the window. Both give the same
/// pixels; batched is much faster where OpenGL is rendered in software.
enum DrawingPath {
  DRAWING_BATCHED = 0, ///< queued, and drawn in a few draw calls per frame
  DRAWING_PER_CELL,    ///< a rectangle and a text drawn straight away for each cell
};

/// The configuration's name of `path`: "batched" or "per-cell".
std::string drawingPathName(DrawingPath path);

/// Sets `path` from its name; false and `path` untouched for any other name.
bool drawingPathFromName(const std::string &name, DrawingPath &path);

} // namespace vn

#endif
