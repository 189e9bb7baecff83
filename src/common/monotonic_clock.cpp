/*
 * Reads std::chrono::steady_clock as microseconds since its epoch, for SteadyClock.
 */
#include "common/monotonic_clock.hpp"

namespace common {

Duration steadyNow() {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace common
