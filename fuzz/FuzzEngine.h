#ifndef VN_FUZZ_ENGINE_H
#define VN_FUZZ_ENGINE_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace vn::fuzz {

/// Starts the parts of the engine a fuzz target needs, once per process: the
/// log (into /dev/null, so millions of runs neither fill a disk nor flood the
/// terminal), the resource manager with the game's sprites, and the world
/// manager with an 80 x 24 world and view. Files go to a scratch directory.
void startEngine();

/// Writes `data` to `name` in the scratch directory and returns its path.
std::string writeScratchFile(const std::string &name, const uint8_t *data, size_t size);

/// Makes the scratch directory the working directory while it lives, for
/// readers that take their file from there.
class InScratchDirectory {
public:
  InScratchDirectory();
  ~InScratchDirectory();
  InScratchDirectory(const InScratchDirectory &) = delete;
  InScratchDirectory &operator=(const InScratchDirectory &) = delete;

private:
  std::string previous;
};

/// Ends the run with a message when `holds` is false: libFuzzer keeps the input.
void check(bool holds, const char *what);

} // namespace vn::fuzz

#endif
