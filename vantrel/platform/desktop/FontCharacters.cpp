/*
 * Keeps a FreeType face of the font open from a successful load until the next load or
 * destruction, and answers lookups from its Unicode character map.
 */
#include "vantrel/platform/desktop/FontCharacters.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vn {

namespace {
const FT_Long FIRST_FACE = 0;

FT_Library libraryOf(void *library) {
  return static_cast<FT_Library>(library);
}

FT_Face faceOf(void *face) {
  return static_cast<FT_Face>(face);
}
} // namespace

FontCharacters::FontCharacters() : library(nullptr), face(nullptr) {}

FontCharacters::~FontCharacters() {
  close();
}

bool FontCharacters::load(const std::string &font_file) {
  close();
  FT_Library new_library = nullptr;
  if (FT_Init_FreeType(&new_library) != 0) {
    return false;
  }
  // Stored before the face is opened, so that close() frees it on each failure below.
  library = new_library;
  FT_Face new_face = nullptr;
  if (FT_New_Face(new_library, font_file.c_str(), FIRST_FACE, &new_face) != 0) {
    close();
    return false;
  }
  face = new_face;
  // As sf::Font::loadFromFile: the Unicode map, or no font at all.
  if (FT_Select_Charmap(new_face, FT_ENCODING_UNICODE) != 0) {
    close();
    return false;
  }
  return true;
}

bool FontCharacters::has(std::uint32_t code_point) const {
  return face != nullptr && FT_Get_Char_Index(faceOf(face), code_point) != 0;
}

// The face goes first, since FT_Done_FreeType also destroys the library's faces; the pointers are
// nulled so that a second call does nothing.
void FontCharacters::close() {
  if (face != nullptr) {
    FT_Done_Face(faceOf(face));
    face = nullptr;
  }
  if (library != nullptr) {
    FT_Done_FreeType(libraryOf(library));
    library = nullptr;
  }
}

} // namespace vn
