/*
 * Defines the destructor that lets a back-end's player be deleted through AudioPlayer.
 */
#include "vantrel/platform/AudioPlayer.h"

namespace vn {

AudioPlayer::~AudioPlayer() = default;

} // namespace vn
