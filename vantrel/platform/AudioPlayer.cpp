/*
 * Supplies the player's defaults: it counts as audible unless a back-end overrides that.
 */
#include "vantrel/platform/AudioPlayer.h"

namespace vn {

AudioPlayer::~AudioPlayer() = default;

bool AudioPlayer::isSilent() const {
  return false;
}

} // namespace vn
