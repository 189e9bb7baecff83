/*
 * Turns a Main.hex text into byte values and writes them to a serial port with a pause after each
 * one. sendHexFile reads and parses the whole file before it touches the port, so a bad value
 * stops the job before any byte is sent. Each outcome is reported through the MessageSink.
 */
#include "legacy/hex_sender.hpp"

#include <cmath>
#include <filesystem>

#include "common/conversions.hpp"
#include "common/file_io.hpp"
#include "legacy/legacy_compiler.hpp"

namespace legacy {
namespace {

// The message names this port as COM1.
constexpr int kPort = 1;

// Every failure shares this title and the exclamation icon; only a complete send uses the
// information icon.
Message warning(std::string text) { return {std::move(text), "Atenção", MessageIcon::Exclamation}; }

} // namespace

std::optional<std::vector<unsigned char>> hexFileBytesToSend(std::string_view file, std::string* bad) {
    std::vector<unsigned char> bytes;
    std::size_t start = 0;
    for (std::size_t lineFeed = file.find('\n'); lineFeed != std::string_view::npos;
         start = lineFeed + 1, lineFeed = file.find('\n', start)) {
        const std::string_view line = file.substr(start, lineFeed - start);
        const double value = conv::roundHalfEven(readNumber(line));
        // The range check runs after rounding, so "255.4" becomes 255 and is accepted, while "-1"
        // and "300" are rejected. Non-finite results are rejected too.
        if (!std::isfinite(value) || value < 0 || value > 255) {
            // The text is cut at its first CR and trimmed, so a line "300\r" is reported as "300".
            // A null `bad` skips this.
            if (bad != nullptr) *bad = conv::trim(std::string(line.substr(0, line.find('\r'))));
            return std::nullopt;
        }
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return bytes;
}

bool sendHexFile(const std::string& workingDir, devlink::SerialPort& port, const std::function<void()>& pause,
                 MessageSink& sink) {
    const std::string name(kHexFileName);
    const auto file = fileio::readFile((std::filesystem::path(workingDir) / name).string());
    if (!file) {
        sink.show(warning("Não foi possível abrir o arquivo " + name + "."));
        return false;
    }
    std::string bad;
    const auto bytes = hexFileBytesToSend(*file, &bad);
    if (!bytes) {
        sink.show(warning("O arquivo " + name + " tem o valor \"" + bad + "\", que não cabe em um byte."));
        return false;
    }
    // The port is closed at the end only if it was opened here; a port the caller already had open
    // stays open.
    const bool openedHere = !port.isOpen();
    if (openedHere && !port.open(kPort)) {
        sink.show(warning("Não foi possível abrir a porta serial COM" + std::to_string(kPort) + "."));
        return false;
    }
    bool sent = true;
    for (unsigned char byte : *bytes) {
        if (!port.writeByte(byte)) {
            sent = false;
            break;
        }
        // The pause follows every byte, including the last one.
        pause();
    }
    // The port is closed before the result is reported, both on success and after a write failure.
    if (openedHere) port.close();
    if (!sent) {
        sink.show(warning("A porta serial não aceitou os dados; a gravação não terminou."));
        return false;
    }
    sink.show({"Fim da Gravação!", "Atenção", MessageIcon::Information});
    return true;
}

} // namespace legacy
