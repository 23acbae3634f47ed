/*
 * Keeps the frames in one array that the constructor allocates and that does not grow afterwards.
 * The frame count bounds both sides: pushFrame fills the slot it points to, and getFrame reads
 * only below it.
 */
#include "vantrel/resources/Sprite.h"

#include <new>
#include <utility>

#include "vantrel/core/LogManager.h"

namespace vn {

namespace {
const char *const UNDEFINED_LABEL = "[Undefined]";
}

Sprite::Sprite(int max_frames)
    : width(0), height(0), max_frame_count(0), frame_count(0), color(DEFAULT_COLOR),
      label(UNDEFINED_LABEL) {
  // A negative capacity cannot be allocated either; it is reported the same way.
  if (max_frames >= 0) {
    frames.reset(new (std::nothrow) Frame[max_frames]);
  }
  if (max_frames < 0 || frames == nullptr) {
    LogManager::getInstance().writeLog("Sprite::Sprite(): Unable to allocate %d frames.",
                                       max_frames);
    // The capacity stays 0 here, so a later pushFrame finds the sprite full and returns -1 before
    // it could index the null array.
    return;
  }
  max_frame_count = max_frames;
}

Sprite::~Sprite() = default;

int Sprite::pushFrame(Frame new_frame) {
  if (frame_count == max_frame_count) {
    return -1;
  }
  frames[frame_count] = std::move(new_frame);
  frame_count++;
  return 0;
}

Frame Sprite::getFrame(int index) const {
  if (index < 0 || index >= frame_count) {
    return Frame();
  }
  return frames[index];
}

int Sprite::getFrameCount() const {
  return frame_count;
}

int Sprite::getWidth() const {
  return width;
}

void Sprite::setWidth(int new_width) {
  width = new_width;
}

int Sprite::getHeight() const {
  return height;
}

void Sprite::setHeight(int new_height) {
  height = new_height;
}

Color Sprite::getColor() const {
  return color;
}

void Sprite::setColor(Color new_color) {
  color = new_color;
  // Without the reset, getRgbColor would go on returning an earlier RGB value beside the newly set
  // colour.
  rgb_color.reset();
}

std::optional<Rgb> Sprite::getRgbColor() const {
  return rgb_color;
}

void Sprite::setColor(Rgb new_color) {
  color = DEFAULT_COLOR;
  rgb_color = new_color;
}

std::string Sprite::getLabel() const {
  return label;
}

void Sprite::setLabel(std::string new_label) {
  label = std::move(new_label);
}

} // namespace vn
