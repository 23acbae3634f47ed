/*
 * Settles whether a cell can show a character and remembers the answer. check() lets ASCII through
 * at once, then looks in a byte table below U+10000 or in a map above it, and only a miss reaches
 * decide(), which does the logging. The caches hold answers for one font, so forget() has to run
 * before another surface is asked.
 */
#include "vantrel/graphics/CharacterChecks.h"

#include "vantrel/core/LogManager.h"
#include "vantrel/core/Utf8.h"
#include "vantrel/platform/CellSurface.h"

namespace vn {

namespace {
const char32_t BASIC_PLANE_SIZE = 0x10000;
const char32_t FIRST_NON_ASCII = 0x80;
} // namespace

CharacterChecks::Verdict CharacterChecks::check(char32_t code_point, const CellSurface &surface) {
  // ASCII, control characters included, is drawn as the font draws it.
  if (code_point < FIRST_NON_ASCII) {
    return DRAWN;
  }
  if (code_point < BASIC_PLANE_SIZE) {
    if (basic_plane.empty()) {
      basic_plane.resize(BASIC_PLANE_SIZE);
    }
    std::uint8_t &known = basic_plane[code_point];
    if (known == 0) {
      // Stored one higher because 0 marks an undecided entry: REFUSED, which is 2, is kept as 3
      // and read back as 3 - 1.
      known = static_cast<std::uint8_t>(decide(code_point, surface) + 1);
    }
    return static_cast<Verdict>(known - 1);
  }
  const auto known = beyond_basic_plane.find(code_point);
  if (known != beyond_basic_plane.end()) {
    return known->second;
  }
  return beyond_basic_plane[code_point] = decide(code_point, surface);
}

void CharacterChecks::forget() {
  basic_plane.clear();
  beyond_basic_plane.clear();
}

CharacterChecks::Verdict CharacterChecks::decide(char32_t code_point,
                                                 const CellSurface &surface) const {
  const LogManager &log = LogManager::getInstance();
  const std::string name = codePointName(code_point);
  // Width is tested first, so a wide character is refused even when the font has it.
  if (isWideCharacter(code_point)) {
    log.writeLog("GraphicsManager::drawCh(): Character %s is two cells wide.  Not drawn.",
                 name.c_str());
    return REFUSED;
  }
  if (!surface.hasCharacter(code_point)) {
    log.writeLog("GraphicsManager::drawCh(): The font has no character %s.  Drawn as %s.",
                 name.c_str(), codePointName(REPLACEMENT_CHARACTER).c_str());
    return REPLACED;
  }
  return DRAWN;
}

} // namespace vn
