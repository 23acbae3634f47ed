/*
 * Plays real tones through SFML into a test audio device and checks what was heard, along with the
 * manager's tables and log. The fixture writes one short tone as a sound and as a music file, and
 * its helpers measure time in samples the device has written. A playing test notes the present
 * sample, starts the sound, waits for the first loud sample and then measures peaks from there.
 * Sounds and musics are held differently, which the table tests pin down: unloading a sound closes
 * the gap, unloading a music leaves its entry in use.
 */
#include <gtest/gtest.h>

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

#include <functional>
#include <string>
#include <vector>

#include "ResourceFixture.h"
#include "support/desktop/AudioTestDevice.h"

namespace vn::test {
namespace {

const int TONE_AMPLITUDE = 8000;
// At the device's rate the tone is a tenth of SECOND long; the stretches measured below are chosen
// against that length.
const double TONE_SECONDS = 0.1;
// Louder than any rounding noise, quieter than every tone played here.
const int LOUD = 1000;
// A second counted in samples, the unit of all positions and lengths here.
const std::size_t SECOND = AudioTestDevice::SAMPLE_RATE;
// The log level at which playing, successful loads and lookups are written; at the default level
// they are not.
const int PLAY_LEVEL = 5;

using Lines = std::vector<std::string>;

/// A resource test with a short tone written as "tone.wav" and "tone.ogg".
class AudioTest : public ResourceTest {
protected:
  void SetUp() override {
    // This override replaces the base's, so without the call neither the log nor the manager would
    // be started.
    ResourceTest::SetUp();
    writeTone("tone.wav", TONE_AMPLITUDE, TONE_SECONDS);
    writeTone("tone.ogg", TONE_AMPLITUDE, TONE_SECONDS);
  }

  static const AudioTestDevice &device() { return AudioTestDevice::use(); }

  /// How many samples the device has written so far.
  static std::size_t now() { return device().readSamples().size(); }

  /// The loudest of `length` samples from `from` on, once they are written.
  static int peakOf(std::size_t from, std::size_t length) {
    // The wait comes first, because the stretch may reach past what has been written so far.
    return peak(device().waitForSamples(from + length), from, from + length);
  }

  /// Where a sound started after `from`, once it is heard; -1 when it never is.
  static long startOfSound(std::size_t from) { return device().waitForLoud(from, LOUD); }

  /// The loudest sample of a stretch that begins well after the present, once
  /// whatever was mixed before has surely been written.
  static int peakLater() { return peakOf(now() + SECOND, SECOND / 4); }
};

TEST_F(AudioTest, UnloadingASoundMovesTheLaterOnesDown) {
  for (const char *label : {"a", "b", "c"}) {
    ASSERT_EQ(resources().loadSound("tone.wav", label), 0);
  }
  Sound *a = resources().getSound("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(resources().unloadSound("b"), 0);

  EXPECT_EQ(resources().getSound("a"), a);
  // The sounds lie side by side in one array: with "b" gone, "c" moves from a + 2 to a + 1. A
  // pointer to a sound behind the unloaded one therefore names another sound afterwards.
  EXPECT_EQ(resources().getSound("c"), a + 1);
  EXPECT_EQ(a[1].getLabel(), "c");
  markLog();
  EXPECT_EQ(resources().getSound("b"), nullptr);
  EXPECT_EQ(logSinceMark(), Lines({"ResourceManager::getSound(): Sound 'b' not found"}));
  ASSERT_EQ(resources().loadSound("tone.wav", "d"), 0);
  // The new sound takes the entry freed at the end, right behind "c".
  EXPECT_EQ(resources().getSound("d"), a + 2);
}

TEST_F(AudioTest, AMovedSoundPlaysItsOwnSamples) {
  // Three loudnesses tell the sounds apart: quiet peaks at 2000, the plain tone at 8000 and loud
  // at 16000. The loud one also lasts twice as long, so its sample count differs too.
  writeTone("quiet.wav", TONE_AMPLITUDE / 4, TONE_SECONDS);
  writeTone("loud.wav", TONE_AMPLITUDE * 2, 2 * TONE_SECONDS);
  for (const char *label : {"a", "b"}) {
    ASSERT_EQ(resources().loadSound("tone.wav", label), 0);
  }
  ASSERT_EQ(resources().loadSound("quiet.wav", "quiet"), 0);
  // Moves the quiet sound from the third entry to the second.
  ASSERT_EQ(resources().unloadSound("b"), 0);
  // Refills the entry the quiet sound was copied out of.
  ASSERT_EQ(resources().loadSound("loud.wav", "loud"), 0);

  Sound *quiet = resources().getSound("quiet");
  ASSERT_NE(quiet, nullptr);
  // An sf::Sound only points to its buffer. After the move it must point to the buffer in its own
  // new entry; still pointing to the old one, it would now play the loud samples.
  const sf::SoundBuffer *buffer = quiet->getSfmlSound().getBuffer();
  ASSERT_NE(buffer, nullptr);
  // A tenth of a second; the loud buffer would hold twice as many.
  EXPECT_EQ(buffer->getSampleCount(), static_cast<sf::Uint64>(TONE_SECONDS * SECOND));
  // Noted before play, so that the search for the start cannot miss the beginning.
  const std::size_t from = now();
  quiet->play(false);
  const long start = startOfSound(from);
  ASSERT_GE(start, 0) << "nothing was heard";
  // The limit of 4000 lies above the quiet tone and below both others.
  EXPECT_LT(peakOf(static_cast<std::size_t>(start), SECOND / 4), TONE_AMPLITUDE / 2);
}

TEST_F(AudioTest, PlayingOnceOrLooping) {
  ASSERT_EQ(resources().loadSound("tone.wav", "tone"), 0);
  Sound *sound = resources().getSound("tone");
  ASSERT_NE(sound, nullptr);
  LogManager::getInstance().setLogLevel(PLAY_LEVEL);
  // Playing once comes first: by the second round that tone has ended, so the next loud sample
  // must belong to the looping play. The other way round the loop would still be sounding.
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    markLog();
    const std::size_t from = now();
    sound->play(loop);
    const long start = startOfSound(from);
    ASSERT_GE(start, 0) << "nothing was heard";
    // Measures half the tone's length, so the stretch stays inside it even when it is not looped.
    EXPECT_GT(peakOf(static_cast<std::size_t>(start), SECOND / 20), TONE_AMPLITUDE / 2);
    EXPECT_EQ(sound->getSfmlSound().getLoop(), loop);
    // Well past the tone's own length, only a looping sound is still heard.
    const int tail = peakOf(start + SECOND / 2, SECOND / 4);
    // Compares both ways: the loop must still be heard and the single play must not.
    EXPECT_EQ(tail > LOUD, loop);
    EXPECT_EQ(logSinceMark(), Lines({"Sound::play(): Playing sound."}));
  }
}

TEST_F(AudioTest, MusicStreamsFromItsFile) {
  ASSERT_EQ(resources().loadMusic("tone.ogg", "theme"), 0);
  Music *music = resources().getMusic("theme");
  ASSERT_NE(music, nullptr);
  sf::Music *stream = music->getSfmlMusic();
  // The same object has to come back each time, as the status checks below keep using this
  // pointer.
  EXPECT_EQ(stream, music->getSfmlMusic());
  LogManager::getInstance().setLogLevel(PLAY_LEVEL);
  markLog();
  const std::size_t from = now();
  music->play(true);
  EXPECT_EQ(logSinceMark(), Lines({"Music::play(): Playing music."}));
  // Asked right after play, without waiting for the device: the status changes with the call,
  // while the tone is heard later.
  EXPECT_EQ(stream->getStatus(), sf::SoundSource::Playing);
  EXPECT_TRUE(stream->getLoop());
  const long start = startOfSound(from);
  ASSERT_GE(start, 0) << "nothing was heard";
  // A quarter of a second is longer than the tone, which is fine here, since the peak only has to
  // occur somewhere in it.
  EXPECT_GT(peakOf(static_cast<std::size_t>(start), SECOND / 4), TONE_AMPLITUDE / 2);
  music->stop();
  EXPECT_EQ(stream->getStatus(), sf::SoundSource::Stopped);
}

/// Something done to a playing, looping sound or music of the table.
struct SilencingCase {
  // Also the suffix of the test's name, so it may hold only letters, digits and underscores.
  const char *name;
  // Chooses which table "tone" is loaded into; the action must look it up in the same one.
  bool music;
  // Gets the manager and not the sound, because unloading and shutting down act on the tables.
  std::function<void(ResourceManager &)> silence;
};

// Without this GoogleTest would print the row, with its std::function, as bytes.
void PrintTo(const SilencingCase &row, std::ostream *out) {
  *out << row.name;
}

class SilencingTest : public AudioTest, public ::testing::WithParamInterface<SilencingCase> {};

TEST_P(SilencingTest, NothingIsHeardAfterwards) {
  const SilencingCase &row = GetParam();
  const std::size_t from = now();
  if (row.music) {
    ASSERT_EQ(resources().loadMusic("tone.ogg", "tone"), 0);
    resources().getMusic("tone")->play(true);
  } else {
    ASSERT_EQ(resources().loadSound("tone.wav", "tone"), 0);
    resources().getSound("tone")->play(true);
  }
  // The sound must be heard first, or the silence afterwards would prove nothing.
  ASSERT_GE(startOfSound(from), 0) << "nothing was heard";

  row.silence(resources());

  // The sound loops, so it would still be heard this late if the action had not ended it.
  EXPECT_LE(peakLater(), LOUD);
}

INSTANTIATE_TEST_SUITE_P(
    LoopingSounds, SilencingTest,
    ::testing::Values(
        SilencingCase{"SoundStop", false,
                      [](ResourceManager &manager) { manager.getSound("tone")->stop(); }},
        SilencingCase{"SoundPause", false,
                      [](ResourceManager &manager) { manager.getSound("tone")->pause(); }},
        SilencingCase{"SoundUnload", false,
                      [](ResourceManager &manager) { manager.unloadSound("tone"); }},
        SilencingCase{"SoundShutDown", false, [](ResourceManager &manager) { manager.shutDown(); }},
        SilencingCase{"MusicStop", true,
                      [](ResourceManager &manager) { manager.getMusic("tone")->stop(); }},
        SilencingCase{"MusicPause", true,
                      [](ResourceManager &manager) { manager.getMusic("tone")->pause(); }},
        SilencingCase{"MusicShutDown", true, [](ResourceManager &manager) { manager.shutDown(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AudioTest, AnUnloadedMusicKeepsItsEntry) {
  ASSERT_EQ(resources().loadMusic("tone.ogg", "theme"), 0);
  Music *theme = resources().getMusic("theme");
  // Takes the label away but leaves the entry where it is and counted. The next load goes behind
  // it, to theme + 1, and pointers to other musics keep their meaning, unlike those to sounds.
  EXPECT_EQ(resources().unloadMusic("theme"), 0);
  markLog();
  EXPECT_EQ(resources().getMusic("theme"), nullptr);
  EXPECT_EQ(logSinceMark(), Lines({"ResourceManager::getMusic(): Music 'theme' not found"}));
  EXPECT_EQ(resources().getMusic(""), theme);
  ASSERT_EQ(resources().loadMusic("tone.ogg", "theme"), 0);
  EXPECT_EQ(resources().getMusic("theme"), theme + 1);
}

TEST_F(AudioTest, TablesHoldAHundredAndTwentyEightEach) {
  // One limit serves both tables, 128 each, so a single loop fills them together.
  for (int i = 0; i < MAX_SOUNDS; i++) {
    ASSERT_EQ(resources().loadSound("tone.wav", std::to_string(i)), 0);
    ASSERT_EQ(resources().loadMusic("tone.ogg", std::to_string(i)), 0);
  }
  markLog();
  EXPECT_EQ(resources().loadSound("tone.wav", "one more"), -1);
  EXPECT_EQ(resources().loadMusic("tone.ogg", "one more"), -1);
  // Both refusals give the limit in their message, and nothing else is logged.
  EXPECT_EQ(logSinceMark(),
            Lines({"ResourceManager::loadSound(): Unable to add more sounds (max is 128)",
                   "ResourceManager::loadMusic(): Unable to add more musics (max is 128)"}));

  // An unloaded sound frees its entry; an unloaded music does not.
  ASSERT_EQ(resources().unloadSound("0"), 0);
  ASSERT_EQ(resources().unloadMusic("0"), 0);
  // The sounds are down to 127 and take one more; the musics still count 128, although one of them
  // was unloaded.
  EXPECT_EQ(resources().loadSound("tone.wav", "one more"), 0);
  EXPECT_EQ(resources().loadMusic("tone.ogg", "one more"), -1);

  // Start-up empties both tables.
  resources().shutDown();
  // The music table was full a moment ago, so the last load below succeeds only if its count was
  // set back as well.
  resources().startUp();
  EXPECT_EQ(resources().getSound("1"), nullptr);
  EXPECT_EQ(resources().getMusic("1"), nullptr);
  EXPECT_EQ(resources().loadMusic("tone.ogg", "one more"), 0);
}

/// A call on the tables and what it must answer and log.
struct TableCallCase {
  const char *name;
  // When false, the manager is shut down after the "kept" entries are loaded, so a row can tell
  // what outlives the stop.
  bool started;
  // Gives true when all answers were right. The rows join their checks with &&, so a wrong answer
  // also skips the calls after it and their log lines.
  std::function<bool(ResourceManager &)> call;
  // The exact lines in order; an empty list means that the call must log nothing.
  std::vector<std::string> log;
};

void PrintTo(const TableCallCase &row, std::ostream *out) {
  *out << row.name;
}

class TableCallTest : public AudioTest, public ::testing::WithParamInterface<TableCallCase> {};

TEST_P(TableCallTest, AnswersAndLogs) {
  const TableCallCase &row = GetParam();
  // Starts like a WAV file but cannot be decoded, so a load fails on the content and not on a file
  // that is absent.
  run_dir.writeFile("noise.wav", "RIFF, but not really");
  ASSERT_EQ(resources().loadSound("tone.wav", "kept"), 0);
  ASSERT_EQ(resources().loadMusic("tone.ogg", "kept"), 0);
  if (!row.started) {
    resources().shutDown();
  }
  // Set after the loads and the shutdown, whose lines are no part of the row.
  markLog();
  EXPECT_TRUE(row.call(resources()));
  EXPECT_EQ(logSinceMark(), row.log);
}

// What load and unload of both kinds write before they return -1 on a stopped manager.
const std::string NOT_STARTED = "ResourceManager not started!";

INSTANTIATE_TEST_SUITE_P(
    SoundsAndMusic, TableCallTest,
    ::testing::Values(
        TableCallCase{"LoadSoundStopped",
                      false,
                      [](ResourceManager &m) { return m.loadSound("tone.wav", "a") == -1; },
                      {NOT_STARTED}},
        TableCallCase{"UnloadSoundStopped",
                      false,
                      [](ResourceManager &m) { return m.unloadSound("kept") == -1; },
                      {NOT_STARTED}},
        TableCallCase{"LoadMusicStopped",
                      false,
                      [](ResourceManager &m) { return m.loadMusic("tone.ogg", "a") == -1; },
                      {NOT_STARTED}},
        TableCallCase{"UnloadMusicStopped",
                      false,
                      [](ResourceManager &m) { return m.unloadMusic("kept") == -1; },
                      {NOT_STARTED}},
        TableCallCase{"LookUpWhileStopped",
                      false,
                      [](ResourceManager &m) {
                        // Lookups still answer while the manager is stopped: the entries stay
                        // until the next start-up empties the tables. Finding one logs nothing at
                        // this level, so only the two misses leave a line. Sprites differ: after
                        // shutDown they are no longer found.
                        return m.getSound("kept") != nullptr && m.getMusic("kept") != nullptr &&
                               m.getSound("a") == nullptr && m.getMusic("a") == nullptr;
                      },
                      {"ResourceManager::getSound(): Sound 'a' not found",
                       "ResourceManager::getMusic(): Music 'a' not found"}},
        TableCallCase{"UnreadableSound",
                      true,
                      [](ResourceManager &m) {
                        // The failed load must not leave the label behind. The lookup checks that,
                        // and it is what writes the second line.
                        return m.loadSound("noise.wav", "a") == -1 && m.getSound("a") == nullptr;
                      },
                      {"ResourceManager::loadSound(): Cannot load sound from file 'noise.wav'",
                       "ResourceManager::getSound(): Sound 'a' not found"}},
        TableCallCase{"UnreadableMusic",
                      true,
                      [](ResourceManager &m) {
                        // The log is compared letter by letter, so the spelling "loadmusic" in the
                        // failure message is part of what is expected.
                        return m.loadMusic("absent.ogg", "a") == -1 && m.getMusic("a") == nullptr;
                      },
                      {"ResourceManager::loadmusic(): Cannot load music from file 'absent.ogg'",
                       "ResourceManager::getMusic(): Music 'a' not found"}},
        TableCallCase{"MusicWithoutLabel",
                      true,
                      [](ResourceManager &m) { return m.loadMusic("absent.ogg", "") == -1; },
                      {"ResourceManager::loadMusic(): Must provide label for sound"}},
        TableCallCase{"SoundWithoutLabel",
                      true,
                      [](ResourceManager &m) {
                        // A sound may go without a label, while a music may not. In the music row
                        // above the file does not exist, yet only the label is complained about,
                        // so the label is checked before the file.
                        return m.loadSound("tone.wav", "") == 0 && m.getSound("") != nullptr;
                      },
                      {}},
        TableCallCase{"UnloadUnknown",
                      true,
                      [](ResourceManager &m) {
                        // An unknown label is refused by the return value alone, just as with
                        // sprites.
                        return m.unloadSound("other") == -1 && m.unloadMusic("other") == -1;
                      },
                      {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AudioTest, LoadsAreLoggedWhenTraced) {
  LogManager::getInstance().setLogLevel(PLAY_LEVEL);
  markLog();
  ASSERT_EQ(resources().loadSound("tone.wav", "beep"), 0);
  ASSERT_EQ(resources().loadMusic("tone.ogg", "theme"), 0);
  // These lookups are made for the two lines they log, which must follow those of the loads in the
  // order of the calls.
  EXPECT_NE(resources().getSound("beep"), nullptr);
  EXPECT_NE(resources().getMusic("theme"), nullptr);
  EXPECT_EQ(logSinceMark(),
            Lines({"ResourceManager::loadSound(): Sound 'beep' successfully loaded",
                   "ResourceManager::loadMusic(): Music 'theme' successfully loaded",
                   "ResourceManager::getSound(): Looking for sound 'beep'",
                   "ResourceManager::getMusic(): Looking for music 'theme'"}));
}

} // namespace
} // namespace vn::test
