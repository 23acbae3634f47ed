/*
 * Points the audio library at a device that writes a WAV file, then lets tests look at the sound
 * in it. The constructor stores a config file and names it in ALSOFT_CONF; from then on the
 * library writes, and this code rereads the growing file from its start at each poll. Both waiting
 * methods build on readSamples, and the sample helpers work on plain vectors, so a test can apply
 * them to a recording it already holds.
 */
#include "support/desktop/AudioTestDevice.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <SFML/Audio/SoundBuffer.hpp>

namespace fs = std::filesystem;

namespace vn::test {

namespace {

const char *const CONFIG_NAME = "alsoft.conf";
const char *const OUTPUT_NAME = "played.wav";
// The tables of the resource manager alone hold 256 sources, the library's
// default limit; tests also make sources of their own.
const int SOURCE_LIMIT = 1024;
const std::chrono::seconds WAIT_LIMIT(20);
const std::chrono::milliseconds POLL_PERIOD(10);
const std::size_t RIFF_HEADER_SIZE = 12;
const std::size_t CHUNK_HEADER_SIZE = 8;
const double TWO_PI = 6.283185307179586;
const double TONE_HZ = 441.0;

std::uint32_t readLittleEndian32(const std::string &bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; i--) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

/// Offset of the samples in a WAV file still being written, whose chunk sizes
/// are not final: the data chunk runs to the end of the file.
std::size_t findDataChunk(const std::string &bytes) {
  // Steps from chunk to chunk by the size each header states. With a 16-byte format chunk at 12,
  // the next header is at 12 + 8 + 16 = 36; if that is "data", the samples start at 44. While no
  // data chunk is there yet the result is the file's size, which gives no samples.
  std::size_t at = RIFF_HEADER_SIZE;
  while (at + CHUNK_HEADER_SIZE <= bytes.size()) {
    if (bytes.compare(at, 4, "data") == 0) {
      return at + CHUNK_HEADER_SIZE;
    }
    at += CHUNK_HEADER_SIZE + readLittleEndian32(bytes, at + 4);
  }
  return bytes.size();
}

} // namespace

const AudioTestDevice &AudioTestDevice::use() {
  // Built on the first call and destroyed at process exit, which removes the folder and the
  // recording.
  static const AudioTestDevice device;
  return device;
}

AudioTestDevice::AudioTestDevice() {
  std::string pattern = (fs::temp_directory_path() / "vantrel-audio-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a folder for the audio device");
  }
  folder = pattern;
  output_path = (fs::path(folder) / OUTPUT_NAME).string();
  const std::string config_path = (fs::path(folder) / CONFIG_NAME).string();
  std::ofstream config(config_path);
  config << "drivers=wave\n"
         << "channels=mono\n"
         << "sample-type=int16\n"
         << "frequency=" << SAMPLE_RATE << "\n"
         << "sources=" << SOURCE_LIMIT << "\n"
         << "[wave]\n"
         << "file=" << output_path << "\n";
  // The path must be in the environment before the library starts; the 1 replaces a value that is
  // already set.
  setenv("ALSOFT_CONF", config_path.c_str(), 1);
}

AudioTestDevice::~AudioTestDevice() {
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

std::vector<std::int16_t> AudioTestDevice::readSamples() const {
  std::ifstream file(output_path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t start = findDataChunk(bytes);
  // The division drops a last odd byte, half of a sample the device is still writing.
  std::vector<std::int16_t> samples((bytes.size() - start) / 2);
  for (std::size_t i = 0; i < samples.size(); i++) {
    const auto low = static_cast<unsigned char>(bytes[start + 2 * i]);
    const auto high = static_cast<unsigned char>(bytes[start + 2 * i + 1]);
    // The cast restores the sign: bytes FE FF make 0xFFFE, which is -2.
    samples[i] = static_cast<std::int16_t>(low | high << 8);
  }
  return samples;
}

std::vector<std::int16_t> AudioTestDevice::waitForSamples(std::size_t count) const {
  const auto deadline = std::chrono::steady_clock::now() + WAIT_LIMIT;
  std::vector<std::int16_t> samples = readSamples();
  // At the deadline the caller gets fewer than `count` samples, so it has to check the size.
  while (samples.size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(POLL_PERIOD);
    samples = readSamples();
  }
  return samples;
}

long AudioTestDevice::waitForLoud(std::size_t from, int threshold) const {
  const auto deadline = std::chrono::steady_clock::now() + WAIT_LIMIT;
  long loud = findLoud(readSamples(), from, threshold);
  while (loud < 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(POLL_PERIOD);
    loud = findLoud(readSamples(), from, threshold);
  }
  return loud;
}

void writeTone(const std::string &path, int amplitude, double seconds) {
  std::vector<std::int16_t> samples(
      static_cast<std::size_t>(seconds * AudioTestDevice::SAMPLE_RATE));
  for (std::size_t i = 0; i < samples.size(); i++) {
    // 22050 / 441 gives 50 samples per period, starting from zero.
    const double phase = TWO_PI * TONE_HZ * i / AudioTestDevice::SAMPLE_RATE;
    samples[i] = static_cast<std::int16_t>(amplitude * std::sin(phase));
  }
  sf::SoundBuffer buffer;
  if (!buffer.loadFromSamples(samples.data(), samples.size(), 1, AudioTestDevice::SAMPLE_RATE) ||
      !buffer.saveToFile(path)) {
    throw std::runtime_error("cannot write the tone " + path);
  }
}

long findLoud(const std::vector<std::int16_t> &samples, std::size_t from, int threshold) {
  for (std::size_t i = from; i < samples.size(); i++) {
    // The sample is widened to int first, so -32768 has the magnitude 32768.
    if (std::abs(samples[i]) > threshold) {
      return static_cast<long>(i);
    }
  }
  return -1;
}

int peak(const std::vector<std::int16_t> &samples, std::size_t from, std::size_t to) {
  int largest = 0;
  // A `to` beyond the end is cut to the samples there are; an empty range gives 0.
  for (std::size_t i = from; i < to && i < samples.size(); i++) {
    largest = std::max(largest, std::abs(static_cast<int>(samples[i])));
  }
  return largest;
}

} // namespace vn::test
