#ifndef VN_SPRITE_H
#define VN_SPRITE_H

#include <memory>
#include <string>

#include "vantrel/graphics/Color.h"
#include "vantrel/resources/Frame.h"

namespace vn {

/// A labelled sequence of frames, drawn in one colour, with a capacity fixed
/// when it is made.
class Sprite {
public:
  explicit Sprite(int max_frames);
  ~Sprite();
  Sprite(const Sprite &) = delete;
  Sprite &operator=(const Sprite &) = delete;

  /// -1 when the sprite is full.
  int pushFrame(Frame new_frame);

  /// A copy; the empty frame for an index outside 0 to count - 1.
  Frame getFrame(int index) const;
  int getFrameCount() const;

  int getWidth() const;
  void setWidth(int new_width);
  int getHeight() const;
  void setHeight(int new_height);
  Color getColor() const;
  void setColor(Color new_color);
  std::string getLabel() const;
  void setLabel(std::string new_label);

private:
  int width;
  int height;
  int max_frame_count;
  int frame_count;
  Color color;
  std::unique_ptr<Frame[]> frames;
  std::string label;
};

} // namespace vn

#endif
