#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "vantrel/platform/AudioPlayer.h"
#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/SystemClock.h"

namespace vn {
namespace {

/// A file of the running test's own: ctest runs tests side by side, in one
/// folder, and one test's file must not be another's.
std::string scratchFile() {
  return std::string("vn-web-backend-") +
         testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
}

// Files that begin like the audio the desktop plays, and files that do not.
struct AudioFile {
  const char *bytes;
  bool playable;
};

const AudioFile AUDIO_FILES[] = {
    {"RIFF....WAVEfmt ", true}, {"OggS\x01rest", true}, {"fLaCrest", true},
    {"Hello, world", false},    {"RIF", false},        {"", false},
};

TEST(WebAudioPlayer, LoadsOnlyFilesThatHoldAudio) {
  const std::string scratch = scratchFile();
  for (const AudioFile &file : AUDIO_FILES) {
    std::ofstream(scratch, std::ios::binary) << file.bytes;
    EXPECT_EQ(makeSoundPlayer()->load(scratch), file.playable) << file.bytes;
    EXPECT_EQ(makeMusicPlayer()->load(scratch), file.playable) << file.bytes;
  }
  std::remove(scratch.c_str());
  EXPECT_FALSE(makeSoundPlayer()->load("no-such-sound.wav"));
}

// Under Node there is no WebAudio: every call plays silently.
TEST(WebAudioPlayer, PlaysSilentlyWithoutWebAudio) {
  const std::string scratch = scratchFile();
  std::ofstream(scratch, std::ios::binary) << AUDIO_FILES[0].bytes;
  std::unique_ptr<SoundPlayer> sound = makeSoundPlayer();
  ASSERT_TRUE(sound->load(scratch));
  std::unique_ptr<SoundPlayer> copy = sound->copy();
  sound->play(true);
  copy->play(false);
  sound->pause();
  sound->stop();
  std::remove(scratch.c_str());
}

TEST(WebCellSurface, WithoutAPageThereIsNoDisplayAndNothingToDraw) {
  std::unique_ptr<CellSurface> surface = makeCellSurface();
  const SurfaceSettings settings = {1024, 768, "test", 0, true, VN_TEST_FONT, DRAWING_PAINTED,
                                    80,   24};
  EXPECT_EQ(surface->open(settings), CellSurface::NO_DISPLAY);
  surface->clear({0, 0, 0});
  surface->draw({{0, 0, 10, 10}, {0, 0, 0}, 0, 0, 'A', {255, 255, 255}, 24, 0, 0});
  surface->present();
  InputEvent event;
  EXPECT_FALSE(surface->getInputSource().pollEvent(event));
}

TEST(SystemClock, ASleepLastsAtLeastWhatWasAskedForOnTheHourClock) {
  const int MICROSECONDS_PER_MILLISECOND = 1000;
  const int asked = 45;
  const int before = readHourMicroseconds();
  sleepMilliseconds(asked);
  // Unsigned, as the reading wraps at 32 bits.
  const unsigned int slept = static_cast<unsigned int>(readHourMicroseconds()) -
                             static_cast<unsigned int>(before);
  EXPECT_GE(slept, static_cast<unsigned int>(asked * MICROSECONDS_PER_MILLISECOND));
  EXPECT_EQ(beginTimerPeriod(1), 0);
  EXPECT_EQ(endTimerPeriod(1), 0);
}

} // namespace
} // namespace vn
