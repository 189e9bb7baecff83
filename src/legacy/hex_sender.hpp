#pragma once
// Sends a legacy "Main.hex" straight through a serial port, one byte for
// each of its lines, with a pause after every byte. No command of the editor
// runs it; the external downloader does this job for the user.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/statement_context.hpp"
#include "link/serial_port.hpp"

namespace legacy {

// The bytes of the file's lines: at every LF the text since the previous
// one, by the legacy number reading, rounded to a whole number. Text after
// the last LF is not sent. Nothing when a value does not fit a byte; `bad`
// then holds the offending line's text.
std::optional<std::vector<unsigned char>> hexFileBytesToSend(std::string_view file, std::string* bad = nullptr);

// Reads "Main.hex" in `workingDir` and sends it; opens port 1 when the port
// is closed and closes it again afterwards. Every failure is a message and
// nothing is sent; a complete send ends with "Fim da Gravação!".
bool sendHexFile(const std::string& workingDir, devlink::SerialPort& port, const std::function<void()>& pause,
                 MessageSink& sink);

} // namespace legacy
