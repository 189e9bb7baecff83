#pragma once
// The bytes of the serial protocol with the controller and the pacing of the
// waits between them.
#include <chrono>
#include <cstdint>
#include <string_view>

#include "link/link_services.hpp"

namespace devlink {

inline constexpr std::uint8_t kAttention = 0x02;        // eight open every exchange, eight close a download
inline constexpr std::uint8_t kAcknowledge = 0x06;      // from the controller
inline constexpr std::uint8_t kEraseCommand = 0x03;
inline constexpr std::uint8_t kClockSetCommand = 0x01;  // followed by six clock values
inline constexpr int kAttentionCount = 8;

// A read that holds the acknowledgement and nothing else; an acknowledgement
// read together with any other byte does not count.
inline bool isAcknowledgementAlone(std::string_view read) {
    return read.size() == 1 && static_cast<std::uint8_t>(read[0]) == kAcknowledge;
}

// `delay` is the short gap the controller needs after a byte; an
// acknowledgement that has not come within ackTimeout means that no
// controller is answering.
struct LinkTimings {
    Duration delay = std::chrono::milliseconds(1);
    Duration ackTimeout = std::chrono::seconds(5);
};

} // namespace devlink
