#ifndef VN_SILENT_AUDIO_H
#define VN_SILENT_AUDIO_H

#include "vantrel/platform/AudioPlayer.h"

namespace vn {

/// When `player` is silent (the machine has no audio device), says so in the
/// log, once in the program's life, as `operation` ("Sound::loadSound()").
void logWhenSilent(const AudioPlayer &player, const char *operation);

} // namespace vn

#endif
