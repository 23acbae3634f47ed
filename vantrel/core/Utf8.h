#ifndef VN_UTF8_H
#define VN_UTF8_H

#include <cstddef>
#include <string>

namespace vn {

/// The character drawn for one that cannot be read or that the font lacks.
constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

/// Decodes UTF-8 `text` into one code point per character. Invalid UTF-8
/// (a stray or missing continuation byte, an overlong form, a surrogate, a
/// value beyond U+10FFFF) gives false, with `bad_offset` the offset of the
/// first byte that belongs to no character; `code_points` then holds the
/// characters before it.
bool decodeUtf8(const std::string &text, std::u32string &code_points, std::size_t &bad_offset);

/// Reads the character that starts at byte `offset` of `text` (which must be
/// below its size) into `code_point`, with its `length` in bytes. False when
/// the bytes there are no character; `length` is then 1.
bool readUtf8Character(const std::string &text, std::size_t offset, char32_t &code_point,
                       std::size_t &length);

/// The code points of `text`, each byte of invalid UTF-8 read as
/// REPLACEMENT_CHARACTER, so that it still takes one cell.
std::u32string codePointsOf(const std::string &text);

/// How many characters `text` holds, counted as codePointsOf counts them.
std::size_t characterCount(const std::string &text);

/// The UTF-8 form of `code_point`, or of every code point of `code_points`.
///@{
std::string encodeUtf8(char32_t code_point);
std::string encodeUtf8(const std::u32string &code_points);
///@}

/// Whether the character is shown two cells wide (an East Asian wide or
/// fullwidth character): one cell cannot hold it.
bool isWideCharacter(char32_t code_point);

/// "U+XXXX": how messages name a character.
std::string codePointName(char32_t code_point);

} // namespace vn

#endif
