#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "ResourceFixture.h"

namespace vn::test {
namespace {

/// A WAV file of a tenth of a second of silence, 16-bit mono at 22 050 Hz,
/// written by hand: SFML's own writing would open the audio device first.
std::string silentWave() {
  const std::uint32_t rate = 22050;
  const std::uint32_t data_bytes = rate / 10 * 2;
  std::string wave = "RIFF";
  const auto add = [&wave](std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; byte++) {
      wave += static_cast<char>((value >> (8 * byte)) & 0xFF);
    }
  };
  add(36 + data_bytes, 4);
  wave += "WAVEfmt ";
  add(16, 4);
  add(1, 2); // PCM
  add(1, 2); // mono
  add(rate, 4);
  add(rate * 2, 4); // bytes a second
  add(2, 2);        // bytes a frame
  add(16, 2);       // bits a sample
  wave += "data";
  add(data_bytes, 4);
  return wave + std::string(data_bytes, '\0');
}

/// Resources on a machine without an audio device (a server): OpenAL is
/// given a driver that does not exist.
class NoAudioDeviceTest : public ResourceTest {
protected:
  NoAudioDeviceTest() { setenv("ALSOFT_DRIVERS", "no-such-audio-driver", 1); }
};

TEST_F(NoAudioDeviceTest, SoundsAndMusicLoadAndPlaySilentlyWithOneLogLineAndNothingOnTheTerminal) {
  run_dir.writeFile("tone.wav", silentWave());
  run_dir.writeFile("noise.wav", "not a sound at all");
  const std::string errors_path = run_dir.getPath() + "/errors.txt";
  std::fflush(stderr);
  const int terminal = dup(STDERR_FILENO);
  const int errors = open(errors_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(errors, STDERR_FILENO);

  EXPECT_EQ(0, resources().loadSound("tone.wav", "first"));
  EXPECT_EQ(0, resources().loadSound("tone.wav", "second"));
  EXPECT_EQ(0, resources().loadMusic("tone.wav", "music"));
  resources().getSound("first")->play(false);
  resources().getMusic("music")->play(true);
  resources().getMusic("music")->stop();

  std::fflush(stderr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  close(errors);
  EXPECT_EQ("", readFile(errors_path));
  EXPECT_EQ(-1, resources().loadSound("noise.wav", "noise"))
      << "a file that is no sound still fails";
  const std::vector<std::string> lines = logSinceMark();
  int silent_lines = 0;
  for (const std::string &line : lines) {
    silent_lines += line == "Sound::loadSound(): No audio device: sounds and music play silently.";
  }
  EXPECT_EQ(1, silent_lines) << ::testing::PrintToString(lines);
}

} // namespace
} // namespace vn::test
