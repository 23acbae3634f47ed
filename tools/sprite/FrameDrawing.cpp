/*
 * Draws one sprite frame through the engine's graphics manager, passing the file's RGB colour when
 * it has one and its named colour otherwise.
 */
#include "FrameDrawing.h"

#include "vantrel/graphics/GraphicsManager.h"

namespace sprite_tool {

void drawFrame(const vn::SpriteFile &file, const vn::Frame &frame, vn::Position corner,
               char transparent) {
  const vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  if (const std::optional<vn::Rgb> rgb = file.getRgbColor()) {
    graphics.drawSpriteFrame(corner, frame, false, *rgb, transparent);
  } else {
    graphics.drawSpriteFrame(corner, frame, false, file.getColor(), transparent);
  }
}

} // namespace sprite_tool
