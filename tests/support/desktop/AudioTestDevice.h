#ifndef VN_TEST_AUDIO_TEST_DEVICE_H
#define VN_TEST_AUDIO_TEST_DEVICE_H

#include <cstdint>
#include <string>
#include <vector>

namespace vn::test {

/// The audio library's "wave" device: it needs no sound card and writes all it
/// plays, mono 16-bit at SAMPLE_RATE, to a WAV file that tests read back. The
/// library reads its settings once per process, so `use` must come before the
/// first audio call of a test; every later call returns the same device.
class AudioTestDevice {
public:
  static const int SAMPLE_RATE = 22050;

  static const AudioTestDevice &use();

  ~AudioTestDevice();
  AudioTestDevice(const AudioTestDevice &) = delete;
  AudioTestDevice &operator=(const AudioTestDevice &) = delete;

  /// Everything the device has written so far.
  std::vector<std::int16_t> readSamples() const;

  /// Waits until at least `count` samples are written (or a generous deadline
  /// passes, so a broken device fails the test instead of hanging it).
  std::vector<std::int16_t> waitForSamples(std::size_t count) const;

  /// Waits until a sample from `from` on is louder than `threshold`, and
  /// returns its index; -1 when none is by the deadline. A loaded machine may
  /// start a sound late, so tests wait for it rather than look in a fixed window.
  long waitForLoud(std::size_t from, int threshold) const;

private:
  AudioTestDevice();

  std::string folder;
  std::string output_path;
};

/// Writes `seconds` of a sine tone of peak `amplitude` to `path`, in the format
/// its extension names (".wav", ".ogg").
void writeTone(const std::string &path, int amplitude, double seconds);

/// Index of the first sample from `from` on whose magnitude exceeds
/// `threshold`, or -1.
long findLoud(const std::vector<std::int16_t> &samples, std::size_t from, int threshold);

/// The largest magnitude among samples [from, to).
int peak(const std::vector<std::int16_t> &samples, std::size_t from, std::size_t to);

} // namespace vn::test

#endif
