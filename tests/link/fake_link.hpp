#pragma once
// Fakes around the device link: a clock that only moves when the link
// sleeps, a port whose far side is a scripted controller, and a window that
// records what it is told. All of them write into one trace so that tests
// can read the exact order of bytes and waits:
//   "w02" byte 0x02 written, "r" empty read, "r0606" read of two bytes,
//   "d" one short wait, "y" one event yield.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "link/comm_menu_state.hpp"
#include "link/link_services.hpp"
#include "link/serial_port.hpp"

namespace testing_support {

inline std::string hexBytes(std::string_view bytes) {
    std::string out;
    char digits[3];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", c);
        out += digits;
    }
    return out;
}

// Repeats a trace fragment ("w02 d") n times, separated by blanks.
inline std::string times(int n, const std::string& fragment) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (out.empty() ? "" : " ") + fragment;
    return out;
}

inline std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts)
        if (!part.empty()) out += (out.empty() ? "" : " ") + part;
    return out;
}

// The pieces' bytes, one after the other.
inline std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The attention sequence that opens every exchange and closes a download.
inline const std::vector<std::uint8_t> kAttentionBytes(8, 0x02);

struct LinkTrace {
    std::vector<std::string> events;
    std::string text() const { return joined(events); }
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }
    int reads() const {
        int n = 0;
        for (const std::string& e : events) n += !e.empty() && e[0] == 'r';
        return n;
    }
};

class FakeClock : public devlink::Clock {
public:
    explicit FakeClock(LinkTrace& trace) : trace_(trace) {}
    devlink::Duration now() override { return time; }
    void sleepFor(devlink::Duration duration) override {
        time += duration;
        trace_.events.push_back("d");
    }
    devlink::Duration time{0};

private:
    LinkTrace& trace_;
};

class FakeYield : public common::EventYield {
public:
    explicit FakeYield(LinkTrace& trace) : trace_(trace) {}
    void yieldOnce() override {
        trace_.events.push_back("y");
        if (during) during();
    }
    std::function<void()> during;  // a window event that runs during the yield

private:
    LinkTrace& trace_;
};

// The port; `controller` is called with every byte written and answers by
// calling reply(), which makes bytes readable once the clock reaches
// their time.
class FakePort : public devlink::SerialPort {
public:
    FakePort(LinkTrace& trace, FakeClock& clock) : trace_(trace), clock_(clock) {}

    bool open(int portNumber) override {
        openCalls.push_back(portNumber);
        open_ = opens;
        return open_;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }

    bool writeByte(std::uint8_t byte) override {
        if (!open_ || static_cast<int>(written.size()) == failWriteAfter) return false;
        written.push_back(byte);
        trace_.events.push_back("w" + hexBytes(std::string(1, static_cast<char>(byte))));
        if (controller) controller(byte, static_cast<int>(written.size()));
        return true;
    }
    std::string readAll() override {
        std::string out = due();
        trace_.events.push_back("r" + hexBytes(out));
        return out;
    }
    int bytesWaiting() override {
        int n = 0;
        for (const Pending& p : pending_) n += p.at <= clock_.time ? static_cast<int>(p.bytes.size()) : 0;
        return n;
    }

    void reply(const std::string& bytes, devlink::Duration after = devlink::Duration{0}) {
        pending_.push_back({clock_.time + after, bytes});
    }

    bool opens = true;          // what open() does
    int failWriteAfter = -1;    // refuse every byte after this many
    std::vector<int> openCalls;
    std::vector<std::uint8_t> written;
    std::function<void(std::uint8_t byte, int byteNumber)> controller;

private:
    struct Pending {
        devlink::Duration at;
        std::string bytes;
    };
    std::string due() {
        std::string out;
        std::vector<Pending> later;
        for (const Pending& p : pending_) {
            if (p.at <= clock_.time)
                out += p.bytes;
            else
                later.push_back(p);
        }
        pending_ = later;
        return out;
    }

    LinkTrace& trace_;
    FakeClock& clock_;
    std::vector<Pending> pending_;
    bool open_ = false;
};

struct ShownMessage {
    std::string text;
    std::string title;
};

class FakeLinkHost : public devlink::LinkHost {
public:
    void setStatus(const std::string& text) override { statuses.push_back(text); }
    void showMessage(const std::string& text, const std::string& title) override { messages.push_back({text, title}); }
    void menuChanged(const devlink::CommMenuState& state) override { menus.push_back(state); }

    std::string status() const { return statuses.empty() ? std::string() : statuses.back(); }

    std::vector<std::string> statuses;
    std::vector<ShownMessage> messages;
    std::vector<devlink::CommMenuState> menus;
};

} // namespace testing_support
