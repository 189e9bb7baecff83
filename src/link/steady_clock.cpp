/*
 * Backs SteadyClock with the common steady time source and real thread sleeps.
 */
#include <thread>

#include "link/link_services.hpp"

namespace devlink {

Duration SteadyClock::now() { return common::steadyNow(); }

void SteadyClock::sleepFor(Duration duration) { std::this_thread::sleep_for(duration); }

} // namespace devlink
