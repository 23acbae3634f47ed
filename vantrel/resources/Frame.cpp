/*
 * Holds a still picture's size, text and optional cell colours. Each is set on its own and nothing
 * checks that they agree, so whoever changes one must keep the others in step.
 */
#include "vantrel/resources/Frame.h"

#include <utility>

namespace vn {

Frame::Frame() : width(0), height(0) {}

Frame::Frame(int width, int height, std::string frame_str)
    : width(width), height(height), frame_str(std::move(frame_str)) {}

Frame::Frame(int width, int height, std::string frame_str, std::vector<CellColors> cell_colors)
    : width(width), height(height), frame_str(std::move(frame_str)),
      cell_colors(std::move(cell_colors)) {}

int Frame::getWidth() const {
  return width;
}

void Frame::setWidth(int new_width) {
  width = new_width;
}

int Frame::getHeight() const {
  return height;
}

void Frame::setHeight(int new_height) {
  height = new_height;
}

// Copies the whole string on each call, so fetch it once before looping over cells.
std::string Frame::getString() const {
  return frame_str;
}

void Frame::setString(std::string new_frame_str) {
  frame_str = std::move(new_frame_str);
}

// Refers to the frame's own list, so it must not outlive the frame.
const std::vector<CellColors> &Frame::getCellColors() const {
  return cell_colors;
}

void Frame::setCellColors(std::vector<CellColors> new_cell_colors) {
  cell_colors = std::move(new_cell_colors);
}

} // namespace vn
