#pragma once
// Inside the device link only: the scope of one exchange with the controller.
#include "link/device_link.hpp"

namespace devlink {

// Marks an exchange as running and, however it ends, leaves the
// Comunicação menu enabled again.
class DeviceLink::ExchangeScope {
public:
    explicit ExchangeScope(DeviceLink& link) : link_(link) {
        link_.exchange_running_ = true;
        link_.changeMenu(MenuEvent::ExchangeStarts);
    }
    ~ExchangeScope() {
        if (!link_.menu_.comunicaEnabled) link_.changeMenu(MenuEvent::ExchangeEnds);
        link_.exchange_running_ = false;
    }
    ExchangeScope(const ExchangeScope&) = delete;
    ExchangeScope& operator=(const ExchangeScope&) = delete;

private:
    DeviceLink& link_;
};

} // namespace devlink
