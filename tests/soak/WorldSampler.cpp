/*
 * Gathers soak run figures by riding on the game's clock. SampledTimeSource passes each reading to
 * the sampler before asking the system clock; the sampler uses the engine's step count to act once
 * per step, tracks whether the menu is away, and periodically stores and prints a sample. The
 * player thread polls the resulting flags to decide when to press keys and when to stop.
 */
#include "soak/WorldSampler.h"

#include <fstream>

#include <unistd.h>

#include "vantrel/core/GameManager.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/WorldManager.h"

namespace vn::soak {

namespace {

// The game's menu steps aside while a game is played.
const char *const MENU_TYPE = "menu";
const long BYTES_PER_KILOBYTE = 1024;

bool menuIsActive() {
  // Passing false asks for active objects only, so a menu that has stepped aside is not found;
  // takeSample passes true to count inactive ones too.
  const ObjectList active = WorldManager::getInstance().getAllObjects(false);
  for (ObjectListIterator it(&active); !it.isDone(); it.next()) {
    if (it.currentObject()->getType() == MENU_TYPE) {
      return true;
    }
  }
  return false;
}

} // namespace

WorldSampler::WorldSampler(int frames_wanted, std::chrono::seconds time_wanted, int sample_every,
                           std::ostream &report)
    : frames_wanted(frames_wanted), deadline(std::chrono::steady_clock::now() + time_wanted),
      sample_every(sample_every), report(report) {}

void WorldSampler::onClockReading() {
  const int step = GameManager::getInstance().getStepCount();
  // The clock may be read several times in one step; later readings must not count as frames.
  if (step == last_step) {
    return;
  }
  last_step = step;
  const bool playing = !menuIsActive();
  // Only the change from menu to play counts, so a game adds one however many frames it lasts.
  if (playing && !in_game) {
    games++;
  }
  in_game = playing;
  frames++;
  // The interval must not be zero. With 1000, samples fall on frames 1000, 2000 and so on.
  if (frames % sample_every == 0) {
    samples.push_back(takeSample());
    writeSample(samples.back());
  }
}

Sample WorldSampler::takeSample() const {
  Sample sample;
  sample.frame = frames;
  sample.games = games;
  const ObjectList all = WorldManager::getInstance().getAllObjects(true);
  for (ObjectListIterator it(&all); !it.isDone(); it.next()) {
    sample.objects_by_type[it.currentObject()->getType()]++;
    sample.objects++;
  }
  sample.resident_kb = residentKilobytes();
  return sample;
}

void WorldSampler::writeSample(const Sample &sample) const {
  report << "frame " << sample.frame << "  games " << sample.games << "  resident "
         << sample.resident_kb << " kB  objects " << sample.objects << ":";
  for (const auto &[type, count] : sample.objects_by_type) {
    report << " " << type << " " << count;
  }
  // Flushing each line keeps the report complete even when the player ends the process with _Exit.
  report << std::endl;
}

bool WorldSampler::inGame() const {
  return in_game;
}

bool WorldSampler::enoughPlayed() const {
  // Frames spent in the menu count as well, and the time runs from the sampler's construction.
  return frames >= frames_wanted || std::chrono::steady_clock::now() >= deadline;
}

void WorldSampler::setEnded() {
  // The player's quit() loops until this is set, so it must happen before the player is joined.
  ended = true;
}

bool WorldSampler::hasEnded() const {
  return ended;
}

int WorldSampler::getFrames() const {
  return frames;
}

int WorldSampler::getGames() const {
  return games;
}

// The vector grows on the game's thread, so read it only once the game loop has ended.
const std::vector<Sample> &WorldSampler::getSamples() const {
  return samples;
}

SampledTimeSource::SampledTimeSource(WorldSampler &sampler) : sampler(sampler) {}

int SampledTimeSource::now() const {
  sampler.onClockReading();
  return TimeSource::system().now();
}

void SampledTimeSource::sleep(int milliseconds) {
  TimeSource::system().sleep(milliseconds);
}

long residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long size_pages = 0;
  long resident_pages = 0;
  statm >> size_pages >> resident_pages;
  // The file counts pages: with 4096-byte pages, 250 resident pages give 250 * 4 = 1000 kB. If it
  // cannot be read, the result is 0.
  return resident_pages * (sysconf(_SC_PAGESIZE) / BYTES_PER_KILOBYTE);
}

} // namespace vn::soak
