#pragma once
// Reads the text and the text colours of a Rich Text Format file: ours, and
// those written by common word processors. Fonts, sizes, pictures, tables of
// styles and the like are skipped.
#include <optional>
#include <string_view>

#include "shell/rich_text.hpp"

namespace rtf {

enum class ReadError {
    None,
    NotRtf,     // does not begin with "{\rtf": another kind of file
    Truncated,  // ends before its last group is closed
};

struct ReadResult {
    std::optional<Document> document;
    ReadError error = ReadError::None;
};

ReadResult read(std::string_view bytes);

// False when the first bytes of a file already show that it is no RTF (a
// byte order mark and blanks may come before "{\rtf"); true when they do
// not tell (too few of them, all blanks).
bool mayBeRtf(std::string_view head);

} // namespace rtf
