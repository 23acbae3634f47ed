#ifndef VN_SPRITE_TOOL_FRAME_DRAWING_H
#define VN_SPRITE_TOOL_FRAME_DRAWING_H

#include "vantrel/resources/SpriteFile.h"
#include "vantrel/world/Position.h"

namespace sprite_tool {

/// Draws `frame` of `file` with its top left corner at `corner`, as a game
/// object draws it: in the file's colour, named or RGB, each cell with
/// colours of its own in those, and `transparent` (0 for none) left undrawn.
void drawFrame(const vn::SpriteFile &file, const vn::Frame &frame, vn::Position corner,
               char transparent);

} // namespace sprite_tool

#endif
