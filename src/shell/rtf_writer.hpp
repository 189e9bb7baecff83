#pragma once
// Writes a coloured program text as Rich Text Format, in the editor's font
// (Courier New, 11 points, bold and italic). The output is 7-bit ASCII.
#include <string>

#include "shell/rich_text.hpp"

namespace rtf {

std::string write(const Document& document);

} // namespace rtf
