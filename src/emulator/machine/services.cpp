#include "emulator/machine/services.hpp"

namespace emulator {

namespace {

class FixedClock final : public Clock {
public:
    LocalTime now() override { return {}; }
    std::string regionalTime(const LocalTime&) override { return "00:00:00"; }
    std::string regionalDate(const LocalTime&) override { return "01/01/2000"; }
    double monotonicSeconds() override { return 0; }
};

class NoYield final : public EventYield {
public:
    void yield() override {}
};

class DroppedMessages final : public MessageSink {
public:
    void showMessage(const std::string&) override {}
};

class DetachedShell final : public ShellHost {
public:
    void setStatus(const std::string&) override {}
    void tileChildWindows() override {}
    std::string sourceDir() override { return {}; }
};

} // namespace

Services withDefaults(Services services) {
    static FixedClock clock;
    static NoYield events;
    static DroppedMessages messages;
    static DetachedShell shell;
    if (!services.clock) services.clock = &clock;
    if (!services.events) services.events = &events;
    if (!services.messages) services.messages = &messages;
    if (!services.shell) services.shell = &shell;
    return services;
}

} // namespace emulator
