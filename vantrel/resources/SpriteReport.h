#ifndef VN_SPRITE_REPORT_H
#define VN_SPRITE_REPORT_H

#include <iosfwd>
#include <optional>
#include <string>

#include "vantrel/resources/SpriteFile.h"

namespace vn {

/// Tells people what the engine's reader made of a sprite file, one line per
/// finding, as "file:line: error: message", the form editors and CI jump from.
class SpriteReport {
public:
  /// Reports on `out`, which must outlive the report.
  explicit SpriteReport(std::ostream &out);

  /// The sprite file at `path` as the engine reads it; nothing, reported,
  /// when it cannot be opened.
  std::optional<SpriteFile> read(const std::string &path) const;

  /// Every problem of `file`, then, when it loads, "path: OK, ...".
  /// Returns whether it loads.
  bool report(const std::string &path, const SpriteFile &file) const;

  /// Every problem of `file`; returns whether it loads.
  bool reportProblems(const std::string &path, const SpriteFile &file) const;

  /// "path: error: message", for a failure that has no line.
  void reportError(const std::string &path, const std::string &message) const;

  /// "2 frames of 3 x 2, green", adding ", with colored cells" when a frame
  /// gives cells colours of their own.
  static std::string describe(const SpriteFile &file);

private:
  std::ostream &out;
};

} // namespace vn

#endif
