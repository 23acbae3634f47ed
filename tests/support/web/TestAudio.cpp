#include "support/TestAudio.h"

namespace vn::test {

// Node has no WebAudio: the engine plays silently there, with nothing to set up.
void useTestAudio() {}

} // namespace vn::test
