#pragma once
// A controller on the far side of a pseudo-terminal pair: the link opens the
// slave device, this object reads the master side on its own thread and
// answers as the controller's side of the download protocol does, or stays
// silent, or answers late or wrongly, as the test asks.
//
// What it answers (each answer is `answer`, sent `latency` after the byte):
//   - eight attention bytes 0x02 in a row: one answer, then a session;
//   - in a session, 0x03 erases the program (no answer; the eight 0x02 that
//     follow close the session unanswered); any other byte starts a program;
//   - every program byte is answered; a program ends with 250 followed by
//     eight 0x02 (each answered), which closes the session;
//   - outside a session, 0x01 and then six clock values: one answer for the
//     command and one for the six values.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <termios.h>
#include <thread>
#include <vector>

namespace testing_support {

class SimulatedController {
public:
    enum class Firmware { Loader, Outputs, Pwm, Display, Echo };

    struct Behaviour {
        Firmware firmware = Firmware::Loader;
        bool answers = true;                 // false: never says anything
        int silentFromProgramByte = 0;       // k > 0: program bytes k, k+1, ... get no answer
        std::chrono::milliseconds latency{0};
        std::string answer = "\x06";         // what one answer puts on the line
    };

    SimulatedController();
    ~SimulatedController();
    SimulatedController(const SimulatedController&) = delete;
    SimulatedController& operator=(const SimulatedController&) = delete;

    // The device the link opens, such as /dev/pts/7.
    std::string deviceName() const { return deviceName_; }

    void setBehaviour(const Behaviour& behaviour);

    // Puts bytes on the line at once, unasked.
    void say(const std::string& bytes);

    // Every byte received so far, in order.
    std::vector<std::uint8_t> received() const;
    // The bytes of the last program stored, header and 250 included.
    std::vector<std::uint8_t> storedProgram() const;
    bool erased() const;
    std::vector<std::uint8_t> clockValues() const;

    // The demonstration programs' state: the six outputs, the duty cycle in
    // percent (the top of the last letter's range, 0 before any), and the
    // display's two lines of 16 characters, one after the other.
    std::array<bool, 6> outputs() const;
    int pwmDuty() const;
    std::string displayText() const;

    // The line in order as this side saw it: every byte received as two hex
    // digits, every answer written as ">" and its hex digits, blank-separated;
    // e.g. "02 02 >06 01 >06".
    std::string transcript() const;

    // The line settings of the device the link opens, as the link left them;
    // and a way to spoil them from this side while the link has it closed.
    termios lineSettings() const;
    void setLineSettings(const termios& settings);

    // Waits (really) until `count` bytes have arrived; false on time-out.
    bool waitForReceived(std::size_t count, std::chrono::milliseconds timeout) const;
    // How long a test waits for bytes that must cross the pseudo-terminal:
    // far beyond any crossing even on a machine starved by parallel builds
    // and tests, and a passing wait ends as soon as the bytes are there.
    static constexpr std::chrono::seconds kBytesDeadline{30};

    // Forgets what was received and returns to the state before any exchange.
    void reset();

private:
    enum class State { Idle, Session, Program, Closing, ClockValues };
    struct Answer {
        std::chrono::steady_clock::time_point due;
        std::string bytes;
    };

    void run();
    void take(std::uint8_t byte);  // called with mutex_ held
    void answer();                 // called with mutex_ held
    void runDemonstration(std::uint8_t byte);  // called with mutex_ held
    void sendDueAnswers();
    void log(const char* prefix, std::string_view bytes);  // called with mutex_ held

    int master_ = -1;
    int slave_ = -1;
    std::string deviceName_;
    std::atomic<bool> stop_{false};
    std::thread thread_;

    mutable std::mutex mutex_;
    Behaviour behaviour_;
    State state_ = State::Idle;
    int attentionRun_ = 0;
    std::vector<std::uint8_t> received_;
    std::string transcript_;
    std::vector<std::uint8_t> programInProgress_;
    std::vector<std::uint8_t> storedProgram_;
    std::vector<std::uint8_t> clockValues_;
    bool erased_ = false;
    std::vector<Answer> answers_;
    std::array<bool, 6> outputs_{};
    int pwmDuty_ = 0;
    std::string display_ = std::string(32, ' ');
    std::size_t displayPosition_ = 0;
};

} // namespace testing_support
