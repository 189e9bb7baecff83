/*
 * Simulates the controller at the far end of a pseudo-terminal. The port under test opens the
 * slave device by its name, while a background thread reads the master side and hands each byte to
 * take(). take() records and logs the byte, then runs either a demonstration firmware or the
 * loader state machine, which handles attention runs, erase, program download and clock setting.
 * Answers are queued with a due time and written by sendDueAnswers on the same thread, outside the
 * lock. All state shared with the test thread sits behind mutex_, and the accessors return copies.
 */
#include "link/simulated_controller.hpp"

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Eight of these in a row open a session, and each session is closed by eight more.
constexpr std::uint8_t kAttention = 0x02;
constexpr std::uint8_t kErase = 0x03;
constexpr std::uint8_t kClockSet = 0x01;
constexpr std::uint8_t kEndOfProgram = 250;
constexpr int kAttentionCount = 8;
constexpr std::size_t kClockValueCount = 6;

// The program's last bytes are 250 and the eight attention bytes of the end.
bool endsWithEndSequence(const std::vector<std::uint8_t>& bytes) {
    // At least nine bytes are needed; e.g. {0x01, 0xFA, eight 0x02} has ten and ends the sequence.
    if (bytes.size() < kAttentionCount + 1) return false;
    const auto tail = bytes.end() - kAttentionCount;
    return *(tail - 1) == kEndOfProgram && std::all_of(tail, bytes.end(), [](std::uint8_t b) { return b == kAttention; });
}

} // namespace

SimulatedController::SimulatedController() {
    char name[256] = {};
    // openpty writes the slave's path into name; the port under test opens that path, and a
    // failure throws so that no test runs without a line.
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    deviceName_ = name;
    // Raw from the start, so that nothing is echoed or translated before the
    // port sets its own line settings.
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // Started last, once both descriptors exist. The master was made non-blocking just above, so
    // run's read returns at once after a poll timeout, and its negative count makes the take loop
    // do nothing.
    thread_ = std::thread([this] { run(); });
}

SimulatedController::~SimulatedController() {
    // run checks stop_ on every pass and polls for at most 1 ms, so the join returns promptly; the
    // descriptors are closed only after the thread has ended.
    stop_ = true;
    thread_.join();
    ::close(master_);
    ::close(slave_);
}

// Takes effect from the next byte, since take reads behaviour_ under the same mutex.
void SimulatedController::setBehaviour(const Behaviour& behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = behaviour;
}

std::vector<std::uint8_t> SimulatedController::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::uint8_t> SimulatedController::storedProgram() const {
    std::lock_guard lock(mutex_);
    return storedProgram_;
}

bool SimulatedController::erased() const {
    std::lock_guard lock(mutex_);
    return erased_;
}

std::vector<std::uint8_t> SimulatedController::clockValues() const {
    std::lock_guard lock(mutex_);
    return clockValues_;
}

// Queued with a due time of now, so the next pass of run writes these bytes whatever
// behaviour_.answers says.
void SimulatedController::say(const std::string& bytes) {
    std::lock_guard lock(mutex_);
    answers_.push_back({std::chrono::steady_clock::now(), bytes});
}

std::string SimulatedController::transcript() const {
    std::lock_guard lock(mutex_);
    return transcript_;
}

// Reads the slave's attributes, which the port under test changes when it opens the same device.
termios SimulatedController::lineSettings() const {
    termios settings{};
    ::tcgetattr(slave_, &settings);
    return settings;
}

void SimulatedController::setLineSettings(const termios& settings) { ::tcsetattr(slave_, TCSANOW, &settings); }

// Polls every 2 ms. The check after the deadline counts bytes that arrived at the last moment, and
// a count of 0 succeeds at once.
bool SimulatedController::waitForReceived(std::size_t count, std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (received().size() >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return received().size() >= count;
}

// Returns to an idle loader with nothing recorded. The display goes back to 32 spaces, which sets
// the length at which runDemonstration wraps.
void SimulatedController::reset() {
    std::lock_guard lock(mutex_);
    state_ = State::Idle;
    attentionRun_ = 0;
    received_.clear();
    transcript_.clear();
    programInProgress_.clear();
    storedProgram_.clear();
    clockValues_.clear();
    erased_ = false;
    answers_.clear();
    outputs_ = {};
    pwmDuty_ = 0;
    display_.assign(32, ' ');
    displayPosition_ = 0;
}

void SimulatedController::run() {
    while (!stop_) {
        pollfd fd{master_, POLLIN, 0};
        ::poll(&fd, 1, 1);
        std::uint8_t buffer[256];
        // Up to 256 bytes are read per pass; a larger burst is taken over several passes, still in
        // order.
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        {
            std::lock_guard lock(mutex_);
            // Bytes are handed to take under the lock, so any answer they queue is picked up by
            // sendDueAnswers on this same pass.
            for (ssize_t i = 0; i < n; ++i) take(buffer[i]);
        }
        sendDueAnswers();
    }
}

// Called from take with mutex_ held, so it only queues the answer, due at now plus latency, and
// leaves the write to sendDueAnswers. With answers off nothing is queued, which is how the
// silent-controller tests reach their timeout.
void SimulatedController::answer() {
    if (!behaviour_.answers) return;
    answers_.push_back({std::chrono::steady_clock::now() + behaviour_.latency, behaviour_.answer});
}

void SimulatedController::sendDueAnswers() {
    std::string out;
    {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        std::vector<Answer> later;
        // Due answers are appended in queue order into one write; e.g. two one-byte answers both
        // due by now leave as a single two-byte write. The rest are kept for a later pass.
        for (const Answer& a : answers_) {
            if (a.due <= now)
                out += a.bytes;
            else
                later.push_back(a);
        }
        answers_ = later;
        // Logged before it goes out: once the link has read the answer, a
        // test may look at the transcript at once, and the answer must be
        // there. The next byte the answer lets the link send is read by this
        // same thread afterwards, so it cannot come before it either.
        if (!out.empty()) log(">", out);
    }
    if (out.empty()) return;
    (void)!::write(master_, out.data(), out.size());
}

// Each entry is separated by a space and written as two uppercase hex digits per byte, with ">"
// marking controller output; e.g. receiving 0xFA and then answering 0x06 gives "FA >06".
void SimulatedController::log(const char* prefix, std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (!transcript_.empty()) transcript_ += ' ';
    transcript_ += prefix;
    for (unsigned char c : bytes) {
        transcript_ += kDigits[c >> 4];
        transcript_ += kDigits[c & 0xF];
    }
}

std::array<bool, 6> SimulatedController::outputs() const {
    std::lock_guard lock(mutex_);
    return outputs_;
}

int SimulatedController::pwmDuty() const {
    std::lock_guard lock(mutex_);
    return pwmDuty_;
}

std::string SimulatedController::displayText() const {
    std::lock_guard lock(mutex_);
    return display_;
}

// Outputs sets or clears one of six flags for letters A-F or a-f. Pwm maps A-J to 10-100, e.g. 'C'
// gives 30. Echo queues the byte back at once.
void SimulatedController::runDemonstration(std::uint8_t byte) {
    switch (behaviour_.firmware) {
    case Firmware::Outputs:
        if (byte >= 'a' && byte <= 'f') outputs_[byte - 'a'] = false;
        if (byte >= 'A' && byte <= 'F') outputs_[byte - 'A'] = true;
        break;
    case Firmware::Pwm:
        if (byte >= 'A' && byte <= 'J') pwmDuty_ = (byte - 'A' + 1) * 10;
        break;
    case Firmware::Display:
        display_[displayPosition_] = static_cast<char>(byte);
        // Writes wrap around: with the 32 characters reset sets, the byte after position 31 lands
        // at 0.
        displayPosition_ = (displayPosition_ + 1) % display_.size();
        break;
    case Firmware::Echo:
        answers_.push_back({std::chrono::steady_clock::now(), std::string(1, static_cast<char>(byte))});
        break;
    // Never reached from take, which runs the loader state machine itself.
    case Firmware::Loader:
        break;
    }
}

// Every byte is recorded and logged before any state handling, so received() and the transcript
// also show bytes the loader ignores.
void SimulatedController::take(std::uint8_t byte) {
    received_.push_back(byte);
    log("", std::string_view(reinterpret_cast<const char*>(&byte), 1));
    if (behaviour_.firmware != Firmware::Loader) {
        runDemonstration(byte);
        return;
    }
    switch (state_) {
    case State::Idle:
        // A session opens only on eight consecutive attention bytes and is answered once, on the
        // eighth.
        if (byte == kAttention) {
            if (++attentionRun_ == kAttentionCount) {
                attentionRun_ = 0;
                state_ = State::Session;
                answer();
            }
        } else {
            // Any other byte breaks the run, so seven attention bytes followed by anything else
            // start the count over.
            attentionRun_ = 0;
            // Clock setting starts only from Idle: it is answered at once, then six value bytes
            // are collected.
            if (byte == kClockSet) {
                clockValues_.clear();
                state_ = State::ClockValues;
                answer();
            }
        }
        break;
    case State::Session:
        // An erase must be the first byte of a session. It gets no answer of its own and moves to
        // Closing to consume the closing attention bytes.
        if (byte == kErase) {
            erased_ = true;
            storedProgram_.clear();
            state_ = State::Closing;
            break;
        }
        // Any other first byte starts a program and falls through, so it is stored and answered
        // like the rest.
        programInProgress_.clear();
        state_ = State::Program;
        [[fallthrough]];
    case State::Program: {
        programInProgress_.push_back(byte);
        const int programByteNumber = static_cast<int>(programInProgress_.size());
        // A setting of 0 answers every byte; e.g. 3 answers bytes 1 and 2 and leaves the rest
        // unanswered.
        if (behaviour_.silentFromProgramByte == 0 || programByteNumber < behaviour_.silentFromProgramByte) answer();
        if (endsWithEndSequence(programInProgress_)) {
            // The trailing eight attention bytes are dropped, but the 250 end byte stays in the
            // stored program.
            storedProgram_.assign(programInProgress_.begin(), programInProgress_.end() - kAttentionCount);
            programInProgress_.clear();
            state_ = State::Idle;
        }
        break;
    }
    case State::Closing:
        // A byte other than attention ends Closing at once; otherwise eight attention bytes are
        // counted, from the run count zeroed when the session opened.
        if (byte != kAttention || ++attentionRun_ == kAttentionCount) {
            attentionRun_ = 0;
            state_ = State::Idle;
        }
        break;
    case State::ClockValues:
        clockValues_.push_back(byte);
        // Answered after the sixth value; e.g. 14, 5, 9, 5, 3, 6 completes the clock set and
        // returns to Idle.
        if (clockValues_.size() == kClockValueCount) {
            state_ = State::Idle;
            answer();
        }
        break;
    }
}

} // namespace testing_support
