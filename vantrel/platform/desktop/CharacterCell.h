#ifndef VN_CHARACTER_CELL_H
#define VN_CHARACTER_CELL_H

#include <SFML/Config.hpp>
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace vn {

/// One drawn character in pixels: a background rectangle, and the character
/// on top of it, bold, with its text origin at `origin`.
struct CharacterCell {
  /// The rectangle behind the character in pixels, and its colour.
  ///@{
  sf::FloatRect background;
  sf::Color background_color;
  ///@}

  /// Where the character's text is placed, as sf::Text's position.
  sf::Vector2f origin;

  /// The character, a Unicode code point; a space or other blank draws only
  /// the background, and one the font lacks its missing-glyph box.
  sf::Uint32 code_point;

  /// The character's colour, and its size in pixels as sf::Text counts it.
  ///@{
  sf::Color color;
  unsigned int character_size;
  ///@}
};

} // namespace vn

#endif
