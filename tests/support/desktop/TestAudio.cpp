/*
 * Creates the wave-file audio device on the first call.
 */
#include "support/TestAudio.h"

#include "support/desktop/AudioTestDevice.h"

namespace vn::test {

void useTestAudio() {
  AudioTestDevice::use();
}

} // namespace vn::test
