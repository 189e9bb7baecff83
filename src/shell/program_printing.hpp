#pragma once
// Prints the program text, with its colours and font, page after page.
class QPrinter;
class QTextDocument;

namespace shell {

// False when the printer cannot be started (a file printer whose file cannot
// be written, a printer that went away).
bool printProgram(const QTextDocument& program, QPrinter& printer);

} // namespace shell
