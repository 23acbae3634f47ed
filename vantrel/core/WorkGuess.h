#ifndef VN_WORK_GUESS_H
#define VN_WORK_GUESS_H

#include <cstdint>
#include <deque>

namespace vn {

/// How long the game loop's next frame of work will take, guessed from the
/// last second's frames: the longest of them plus a margin, so that a frame
/// whose work grows a little still ends in time. A frame that takes longer
/// than the guess raises it for the second that follows.
class WorkGuess {
public:
  /// Readings are whole milliseconds: a work that reads n took less than n + 1.
  static const std::int64_t MARGIN_MICROSECONDS = 1000;

  /// For frames of `frame_time` milliseconds. Until a frame has been
  /// measured the guess is the whole frame.
  explicit WorkGuess(int frame_time);

  /// Notes the work of the frame just done, in microseconds.
  void add(std::int64_t work_microseconds);

  /// The guess for the next frame, in microseconds: at most the frame and
  /// the margin.
  std::int64_t get() const;

private:
  std::int64_t frame_microseconds;
  std::size_t frames_per_second;
  std::deque<std::int64_t> recent_work;
};

} // namespace vn

#endif
