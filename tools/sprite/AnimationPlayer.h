#ifndef VN_SPRITE_TOOL_ANIMATION_PLAYER_H
#define VN_SPRITE_TOOL_ANIMATION_PLAYER_H

#include "vantrel/resources/SpriteFile.h"

namespace sprite_tool {

/// Plays a sprite's frames in turn, as a game object would show them, in a
/// window one blank cell larger than a frame on every side.
class AnimationPlayer {
public:
  /// `transparent` is the character left undrawn, 0 for none.
  AnimationPlayer(const vn::SpriteFile &file, char transparent);

  /// The window's size in cells.
  int getColumns() const;
  int getRows() const;

  /// Shows each frame for `slowdown` steps of the game's frame time, with the
  /// engine's graphics manager, until the window is closed, Escape or Q is
  /// pressed, or the frames have been shown `loops` times (0: no limit).
  void play(int slowdown, int loops) const;

private:
  /// False once the person watching has asked to stop.
  bool keepsPlaying() const;

  const vn::SpriteFile &file;
  char transparent;
};

} // namespace sprite_tool

#endif
