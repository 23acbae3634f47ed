#ifndef VN_FONT_CHARACTERS_H
#define VN_FONT_CHARACTERS_H

#include <cstdint>
#include <string>

namespace vn {

/// Which characters a TrueType font has glyphs for, read with FreeType as
/// sf::Font reads it (SFML 2.5 keeps its FreeType face to itself): the face's
/// Unicode character map, as sf::Font selects it when it loads the file.
class FontCharacters {
public:
  FontCharacters();
  ~FontCharacters();
  FontCharacters(const FontCharacters &) = delete;
  FontCharacters &operator=(const FontCharacters &) = delete;

  /// Reads the character map of the font in `font_file`; false, and no
  /// characters, when it is no font or has no Unicode map.
  bool load(const std::string &font_file);

  /// Whether the font maps `code_point` to a glyph of its own (not the
  /// missing-glyph box, glyph 0, which sf::Font draws for any other).
  bool has(std::uint32_t code_point) const;

private:
  void close();

  /// FreeType's library and face, kept as their opaque pointers.
  ///@{
  void *library;
  void *face;
  ///@}
};

} // namespace vn

#endif
