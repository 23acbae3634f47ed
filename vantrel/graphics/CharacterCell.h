#ifndef VN_CHARACTER_CELL_H
#define VN_CHARACTER_CELL_H

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace vn {

/// One drawn character in pixels: a background rectangle, and the character
/// on top of it, bold, with its text origin at `origin`.
struct CharacterCell {
  sf::FloatRect background;
  sf::Color background_color;
  sf::Vector2f origin;
  char ch;
  sf::Color color;
  unsigned int character_size;
};

} // namespace vn

#endif
