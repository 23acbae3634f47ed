#ifndef VN_SOAK_WORLD_SAMPLER_H
#define VN_SOAK_WORLD_SAMPLER_H

#include <atomic>
#include <chrono>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "vantrel/core/TimeSource.h"

namespace vn::soak {

/// What the world held at one frame.
struct Sample {
  int frame = 0;
  int games = 0;
  int objects = 0;
  std::map<std::string, int> objects_by_type;
  long resident_kb = 0;
};

/// Watches the game from inside its loop: every frame it notes whether a game
/// is on and counts the games started; every `sample_every` frames it counts
/// the live objects by type and reads the resident memory, and writes a line
/// to `report`. It runs on the game's thread, so it may read the world; other
/// threads read only its atomic flags.
class WorldSampler {
public:
  WorldSampler(int frames_wanted, std::chrono::seconds time_wanted, int sample_every,
               std::ostream &report);

  /// Called whenever the game loop reads its clock; acts once per new frame.
  void onClockReading();

  /// True while a game is played (the menu is away).
  bool inGame() const;

  /// True once the wanted number of frames, or of seconds, has been played.
  bool enoughPlayed() const;

  /// Set by the program when the game loop has ended.
  void setEnded();
  bool hasEnded() const;

  int getFrames() const;
  int getGames() const;
  const std::vector<Sample> &getSamples() const;

private:
  Sample takeSample() const;
  void writeSample(const Sample &sample) const;

  const int frames_wanted;
  const std::chrono::steady_clock::time_point deadline;
  const int sample_every;
  std::ostream &report;
  int last_step = -1;
  std::atomic<int> frames{0};
  std::atomic<int> games{0};
  std::atomic<bool> in_game{false};
  std::atomic<bool> ended{false};
  std::vector<Sample> samples;
};

/// The system's clock and sleep, telling a sampler of every reading.
class SampledTimeSource : public TimeSource {
public:
  explicit SampledTimeSource(WorldSampler &sampler);
  int now() const override;
  void sleep(int milliseconds) override;

private:
  WorldSampler &sampler;
};

/// The resident memory of this process in kB, from /proc/self/statm.
long residentKilobytes();

} // namespace vn::soak

#endif
