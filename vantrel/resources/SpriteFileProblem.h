#ifndef VN_SPRITE_FILE_PROBLEM_H
#define VN_SPRITE_FILE_PROBLEM_H

#include <cstddef>
#include <string>

namespace vn {

/// One thing the sprite file reader found wrong with a file, tied to the line
/// it concerns (lines count from 1). Every kind but `COLOR_UNKNOWN` stops the
/// reading and fails the load.
class SpriteFileProblem {
public:
  /// What is wrong; the comment of each says which fields describe it.
  enum Kind {
    HEADER_MISSING,         ///< the file ends where the `keyword` line belongs
    HEADER_KEYWORD,         ///< `text` is where the `keyword` line belongs
    COUNT_BELOW_ONE,        ///< the `keyword` line gives `number`, below 1
    COLOR_EMPTY,            ///< the colour line names no colour
    COLOR_UNKNOWN,          ///< `text` names no colour; the sprite is drawn in the default colour
    FRAME_LINE_WIDTH,       ///< frame line `text` is `number` characters wide, not `limit`
    FRAME_CUT_OFF,          ///< the file ends inside frame `number` of `limit`
    FRAME_NOT_ENDED,        ///< `text` is where the "end" of frame `number` belongs
    EOF_MISSING,            ///< the file ends, or its last line has no newline, where "eof" belongs
    EOF_EXPECTED,           ///< `text` is where "eof" belongs, after `number` frames
    INVALID_UTF8,           ///< line `text` is no UTF-8 from its byte `number` (from 1) on
    WIDE_CHARACTER,         ///< character `keyword` at column `number` of `text` takes two cells
    PALETTE_TOO_LARGE,      ///< the palette line gives `number` entries, above `limit`
    PALETTE_ENTRY,          ///< `text` is no palette entry "KEY FOREGROUND [BACKGROUND]"
    PALETTE_KEY_TWICE,      ///< the palette gives key `keyword` a second time
    COLORS_WITHOUT_PALETTE, ///< a frame's "colors" block in a file without a palette
    COLOR_KEY_UNKNOWN,      ///< key `keyword` at column `number` of `text` is not in the palette
  };

  /// A problem of each kind, with the fields its `Kind` names.
  ///@{
  static SpriteFileProblem headerMissing(int line, std::string keyword);
  static SpriteFileProblem headerKeyword(int line, std::string keyword, std::string text);
  static SpriteFileProblem countBelowOne(int line, std::string keyword, int number);
  static SpriteFileProblem colorEmpty(int line);
  static SpriteFileProblem colorUnknown(int line, std::string name);
  static SpriteFileProblem frameLineWidth(int line, std::string text, std::size_t characters,
                                          int width);
  static SpriteFileProblem frameCutOff(int line, int frame, int frames);
  static SpriteFileProblem frameNotEnded(int line, int frame, std::string text);
  static SpriteFileProblem eofMissing(int line);
  static SpriteFileProblem eofExpected(int line, int frames, std::string text);
  static SpriteFileProblem invalidUtf8(int line, std::string text, std::size_t bad_offset);
  static SpriteFileProblem wideCharacter(int line, std::string text, std::size_t column,
                                         char32_t character);
  static SpriteFileProblem paletteTooLarge(int line, int entries);
  static SpriteFileProblem paletteEntry(int line, std::string text);
  static SpriteFileProblem paletteKeyTwice(int line, std::string key);
  static SpriteFileProblem colorsWithoutPalette(int line);
  static SpriteFileProblem colorKeyUnknown(int line, std::string text, std::size_t column,
                                           char32_t key);
  ///@}

  /// The kind, the line it concerns, and the fields its `Kind` names.
  ///@{
  Kind getKind() const;
  int getLine() const;
  std::string getKeyword() const;
  std::string getText() const;
  int getNumber() const;
  int getLimit() const;
  ///@}

  /// False only for a problem the load survives.
  bool isError() const;

  /// One line for people, without the line number. Bytes of the file that a
  /// terminal cannot show (control characters, invalid UTF-8) are written as
  /// `\xHH`; other characters as they are.
  std::string describe() const;

private:
  SpriteFileProblem(Kind kind, int line);

  Kind kind;
  int line;
  std::string keyword;
  std::string text;
  int number;
  int limit;
};

} // namespace vn

#endif
