#ifndef VN_TEST_SPRITE_FILE_CASES_H
#define VN_TEST_SPRITE_FILE_CASES_H

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

#include "vantrel/graphics/Color.h"

namespace vn::test {

/// The label the cases' log lines expect the sprite to be loaded under.
const char *const SPRITE_CASE_LABEL = "sprite";

/// A sprite file and what the engine makes of it.
struct SpriteFileCase {
  const char *name;
  std::string content;
  int result;
  /// Every line logged at level 10 after the one saying the file was opened.
  std::vector<std::string> log;
  std::vector<std::string> frames = {};
  Color color = WHITE;
};

void PrintTo(const SpriteFileCase &row, std::ostream *out);

/// Good sprite files and one of every kind of bad one, with what loading each
/// under `SPRITE_CASE_LABEL` logs.
const std::vector<SpriteFileCase> &spriteFileCases();

/// Two frames of 3 x 2 cells, green.
std::string exampleSpriteFile();

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts);

/// What loading logs for a file that ends, or whose last line has no newline,
/// where line `line` should say "eof".
std::vector<std::string> noEof(int line);

} // namespace vn::test

#endif
