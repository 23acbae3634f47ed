#ifndef VN_SPRITE_H
#define VN_SPRITE_H

#include <memory>
#include <optional>
#include <string>

#include "vantrel/graphics/Color.h"
#include "vantrel/resources/Frame.h"

namespace vn {

/// A labelled sequence of frames, drawn in one colour, with a capacity fixed
/// when it is made.
class Sprite {
public:
  /// An empty sprite for up to `max_frames` frames, labelled "[Undefined]" and
  /// drawn in DEFAULT_COLOR. When the frames cannot be allocated (or
  /// `max_frames` is negative) it is logged and the sprite holds none.
  explicit Sprite(int max_frames);
  ~Sprite();
  Sprite(const Sprite &) = delete;
  Sprite &operator=(const Sprite &) = delete;

  /// Appends a copy of `new_frame`; -1 when the sprite is full.
  int pushFrame(Frame new_frame);

  /// A copy; the empty frame for an index outside 0 to count - 1.
  Frame getFrame(int index) const;

  /// How many frames were pushed.
  int getFrameCount() const;

  /// The size in cells that objects showing the sprite take for their box,
  /// set apart from the frames' own sizes.
  ///@{
  int getWidth() const;
  void setWidth(int new_width);
  int getHeight() const;
  void setHeight(int new_height);
  ///@}

  /// The colour every frame is drawn in (cells with a colour of their own
  /// aside): one of the eight, or any RGB value. Setting either kind replaces
  /// the other; `getColor` is DEFAULT_COLOR while an RGB value is set.
  ///@{
  Color getColor() const;
  void setColor(Color new_color);
  std::optional<Rgb> getRgbColor() const;
  void setColor(Rgb new_color);
  ///@}

  /// The name the resource manager finds the sprite by.
  ///@{
  std::string getLabel() const;
  void setLabel(std::string new_label);
  ///@}

private:
  int width;
  int height;
  int max_frame_count;
  int frame_count;
  Color color;
  std::optional<Rgb> rgb_color;
  std::unique_ptr<Frame[]> frames;
  std::string label;
};

} // namespace vn

#endif
