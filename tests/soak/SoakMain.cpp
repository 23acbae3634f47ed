// A long game of the real program on a virtual display of its own, played by a
// seeded random player with real key presses. It writes the frames, games,
// live objects by type and resident memory as it goes, and fails (exit status
// 1) when the game fails or, unless told otherwise, when the resident memory
// keeps growing after the first games.
//
//   vantrel-soak [--frames N] [--seconds T] [--seed S] [--sample-every K]
//                [--no-memory-check]
//
// The run ends after N frames or T seconds of play, whichever comes first.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "soak/RandomPlayer.h"
#include "soak/WorldSampler.h"
#include "support/TestRunDir.h"
#include "support/desktop/XvfbServer.h"
#include "vantrel/core/GameManager.h"

namespace fs = std::filesystem;

namespace {

struct Settings {
  int frames = 50000;
  int seconds = 24 * 60 * 60;
  unsigned int seed = 1;
  int sample_every = 1000;
  bool check_memory = true;
};

/// Memory may grow while the first games warm the caches up: the first
/// tenth of the samples is not judged.
const size_t WARM_UP_SHARE = 10;
/// Growth allowed between the peaks of the two judged halves of the run.
const long MEMORY_SLACK_KB = 16384;
const long MEMORY_SLACK_SHARE = 10;

bool parse(int argc, char *argv[], Settings &settings) {
  for (int at = 1; at < argc; at++) {
    const std::string option = argv[at];
    const bool has_value = at + 1 < argc;
    if (option == "--frames" && has_value) {
      settings.frames = std::atoi(argv[++at]);
    } else if (option == "--seconds" && has_value) {
      settings.seconds = std::atoi(argv[++at]);
    } else if (option == "--seed" && has_value) {
      settings.seed = static_cast<unsigned int>(std::atol(argv[++at]));
    } else if (option == "--sample-every" && has_value) {
      settings.sample_every = std::max(1, std::atoi(argv[++at]));
    } else if (option == "--no-memory-check") {
      settings.check_memory = false;
    } else {
      return false;
    }
  }
  return true;
}

long peakResident(std::vector<vn::soak::Sample>::const_iterator begin,
                  std::vector<vn::soak::Sample>::const_iterator end) {
  long peak = 0;
  for (auto sample = begin; sample != end; ++sample) {
    peak = std::max(peak, sample->resident_kb);
  }
  return peak;
}

/// False when the second half of the judged samples peaks clearly above the first.
bool memoryLevelsOff(const std::vector<vn::soak::Sample> &samples) {
  const size_t first = samples.size() / WARM_UP_SHARE;
  const size_t middle = first + (samples.size() - first) / 2;
  if (samples.size() - first < 2) {
    std::cout << "Too few samples to judge the memory\n";
    return true;
  }
  const long early = peakResident(samples.begin() + first, samples.begin() + middle);
  const long late = peakResident(samples.begin() + middle, samples.end());
  const long allowed = early + std::max(MEMORY_SLACK_KB, early / MEMORY_SLACK_SHARE);
  std::cout << "Resident memory peaks at " << early << " kB, then at " << late << " kB (allowed "
            << allowed << " kB)" << std::endl;
  return late <= allowed;
}

} // namespace

int main(int argc, char *argv[]) {
  Settings settings;
  if (!parse(argc, argv, settings)) {
    std::cerr << "usage: " << argv[0]
              << " [--frames N] [--seconds T] [--seed S] [--sample-every K] [--no-memory-check]\n";
    return 2;
  }
  // Never deleted, and kept where the leak checker sees it: SFML still talks to
  // the display while the program exits.
  static const auto *server = new vn::test::XvfbServer;
  setenv("DISPLAY", server->getDisplayName().c_str(), 1);
  vn::test::TestRunDir run_dir;
  fs::create_directory_symlink(fs::path(VN_SOURCE_DIR) / "sprites",
                               fs::path(run_dir.getPath()) / "sprites");
  run_dir.writeFile("vn-config.txt", "random_seed:" + std::to_string(settings.seed) + ",\n");

  vn::soak::WorldSampler sampler(settings.frames, std::chrono::seconds(settings.seconds),
                                 settings.sample_every, std::cout);
  vn::soak::SampledTimeSource time_source(sampler);
  vn::soak::RandomPlayer player(*server, settings.seed, sampler);
  const int status =
      playGame([&time_source] { vn::GameManager::getInstance().setTimeSource(time_source); });
  sampler.setEnded();
  player.join();
  vn::GameManager::getInstance().setTimeSource(vn::TimeSource::system());

  std::cout << "Played " << sampler.getFrames() << " frames and " << sampler.getGames()
            << " games; the program's exit status is " << status << std::endl;
  if (status != EXIT_SUCCESS) {
    std::cout << "FAILED: the game ended with a failure" << std::endl;
    return EXIT_FAILURE;
  }
  if (settings.check_memory && !memoryLevelsOff(sampler.getSamples())) {
    std::cout << "FAILED: the resident memory keeps growing" << std::endl;
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
