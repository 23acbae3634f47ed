/*
 * The static flag is shared by all callers, so only the first operation to meet a silent player is
 * named in the log.
 */
#include "vantrel/resources/SilentAudio.h"

#include "vantrel/core/LogManager.h"

namespace vn {

void logWhenSilent(const AudioPlayer &player, const char *operation) {
  static bool said = false;
  if (player.isSilent() && !said) {
    said = true;
    LogManager::getInstance().writeLog("%s: No audio device: sounds and music play silently.",
                                       operation);
  }
}

} // namespace vn
