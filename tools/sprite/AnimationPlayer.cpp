/*
 * Plays a sprite's frames through the engine's graphics manager, which must already be started
 * when play is called. Each step first lets keepsPlaying empty the input queue, then draws one
 * frame, refreshes the display and sleeps for the rest of the frame time. The sprite file is held
 * by reference, so it must outlive the player.
 */
#include "AnimationPlayer.h"

#include <SFML/Graphics.hpp>

#include "FrameDrawing.h"
#include "vantrel/core/Config.h"
#include "vantrel/graphics/GraphicsManager.h"

namespace sprite_tool {

namespace {

const int MARGIN = 1; ///< blank cells around the frame

} // namespace

AnimationPlayer::AnimationPlayer(const vn::SpriteFile &file, char transparent)
    : file(file), transparent(transparent) {}

int AnimationPlayer::getColumns() const {
  return file.getWidth() + 2 * MARGIN;
}

int AnimationPlayer::getRows() const {
  return file.getHeight() + 2 * MARGIN;
}

bool AnimationPlayer::keepsPlaying() const {
  // The window's events, or the terminal's where the frames play there.
  vn::InputSource &input = vn::GraphicsManager::getInstance().getSurface()->getInputSource();
  for (vn::InputEvent event; input.pollEvent(event);) {
    if (event.type == vn::InputEvent::CLOSED ||
        (event.type == vn::InputEvent::KEY_PRESSED &&
         (event.key == vn::KeyCode::ESCAPE || event.key == vn::KeyCode::Q))) {
      return false;
    }
  }
  return true;
}

void AnimationPlayer::play(int slowdown, int loops) const {
  vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  const std::vector<vn::Frame> &frames = file.getFrames();
  const sf::Time frame_time = sf::milliseconds(vn::FRAME_TIME_DEFAULT);
  sf::Clock clock;
  int passes = 0;
  for (long step = 0; keepsPlaying(); step++) {
    // With a slowdown of 4 and 3 frames, steps 0 to 3 show frame 0, step 4 starts frame 1 and step
    // 12 is back at frame 0. Both slowdown and the frame count are divisors and must not be 0.
    const auto index = static_cast<std::size_t>(step / slowdown) % frames.size();
    drawFrame(file, frames[index], vn::Position(MARGIN, MARGIN), transparent);
    graphics.refreshDisplay();
    const bool pass_ends = (step + 1) % (slowdown * static_cast<long>(frames.size())) == 0;
    if (pass_ends && ++passes == loops) {
      return;
    }
    // Drawing time is taken off the sleep; the restart after it keeps the sleep itself out of the
    // next measurement.
    sf::sleep(frame_time - clock.restart());
    clock.restart();
  }
}

} // namespace sprite_tool
