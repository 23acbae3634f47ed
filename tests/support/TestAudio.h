#ifndef VN_TEST_TEST_AUDIO_H
#define VN_TEST_TEST_AUDIO_H

namespace vn::test {

/// Makes sound loading and playing work on a machine without a sound card;
/// must come before the first audio call of a test. Each platform's test
/// support has its own (support/desktop, support/web).
void useTestAudio();

} // namespace vn::test

#endif
