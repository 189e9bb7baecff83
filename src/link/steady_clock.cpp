#include <thread>

#include "link/link_services.hpp"

namespace devlink {

Duration SteadyClock::now() {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyClock::sleepFor(Duration duration) { std::this_thread::sleep_for(duration); }

} // namespace devlink
