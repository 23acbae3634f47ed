// The configuration file reader: any file gives settings a window can have.

#include <cstdint>
#include <string>

#include "FuzzEngine.h"
#include "vantrel/core/Config.h"

namespace {

// In range, so that only what the file sets can leave the range.
const int DEFAULT_PIXELS = 640;
const int DEFAULT_CHARS = 40;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  vn::fuzz::startEngine();
  vn::fuzz::writeScratchFile(vn::CONFIG_FILENAME, data, size);
  vn::Config &config = vn::Config::getInstance();
  config.setWindowHorizontalPixels(DEFAULT_PIXELS);
  config.setWindowVerticalPixels(DEFAULT_PIXELS);
  config.setWindowHorizontalChars(DEFAULT_CHARS);
  config.setWindowVerticalChars(DEFAULT_CHARS);
  std::string text;
  {
    const vn::fuzz::InScratchDirectory scratch;
    text = vn::readConfig();
  }
  vn::loadConfig(text);
  vn::fuzz::check(vn::windowPixelsInRange(config.getWindowHorizontalPixels()) &&
                      vn::windowPixelsInRange(config.getWindowVerticalPixels()) &&
                      vn::windowCharsInRange(config.getWindowHorizontalChars()) &&
                      vn::windowCharsInRange(config.getWindowVerticalChars()),
                  "the window size stays within its bounds");
  config.writeToLog();
  return 0;
}
