#include "vantrel/platform/ExactWait.h"

namespace vn {

void waitExactlyUntil(std::int64_t deadline, std::int64_t lead, const NanosecondReader &now,
                      const NanosecondSleeper &sleep_until) {
  const std::int64_t wake = deadline - lead;
  if (now() < wake) {
    sleep_until(wake);
  }
  while (now() < deadline) {
  }
}

} // namespace vn
