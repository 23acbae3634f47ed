#ifndef VN_SPRITE_TOOL_ENGINE_WINDOW_H
#define VN_SPRITE_TOOL_ENGINE_WINDOW_H

#include <string>

#include <SFML/Graphics.hpp>

#include "vantrel/graphics/Color.h"

namespace sprite_tool {

/// Pixels of one cell: the game's default character size on a whole number
/// of pixels, so that a picture of N cells is N times as wide.
const int CELL_WIDTH_PIXELS = 12;
const int CELL_HEIGHT_PIXELS = 32;

/// The engine's graphics manager started on a window of `columns` x `rows`
/// cells, for as long as the object lives.
class EngineWindow {
public:
  enum Visibility { SHOWN, HIDDEN };

  EngineWindow(int columns, int rows, const std::string &title, vn::Rgb background,
               Visibility visibility);
  ~EngineWindow();
  EngineWindow(const EngineWindow &) = delete;
  EngineWindow &operator=(const EngineWindow &) = delete;

  /// False when the engine could not start (it has said why on the standard error stream).
  bool isOpen() const;

  /// Whether windows can be opened at all: on X11, SFML ends the program when
  /// it finds no display, so this is asked first.
  static bool hasDisplay();

  /// Whether frames can be played: in a window, or in the terminal on
  /// standard output.
  static bool canPlay();

  /// Everything the engine has drawn since the last refresh, or nothing when
  /// the picture is larger than the graphics driver can read back.
  bool capture(sf::Image &image) const;
};

} // namespace sprite_tool

#endif
