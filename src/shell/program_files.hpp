#pragma once
// The source file pair (NAME.vko rich text, NAME.mac plain Windows-1252 text
// with CR LF line ends) and path.txt, the last program's path. No Qt.
#include <optional>
#include <string>

#include "shell/rich_text.hpp"

namespace shell::files {

// Reads every character of path.txt up to the first carriage return or the
// end of the file. Nothing when the file is missing or holds no path.
std::optional<std::string> readLastProgramPath(const std::string& pathFile);

// Replaces path.txt with the path and CR LF; creates its folder if needed.
bool writeLastProgramPath(const std::string& pathFile, const std::string& vkoPath);

// The .vko file: the document as RTF, replaced only once completely written.
bool saveRichSource(const std::string& vkoPath, const rtf::Document& document);

// The .mac file: the text (UTF-8) as Windows-1252 with CR LF line ends.
bool savePlainSource(const std::string& macPath, const std::string& utf8Text);

enum class LoadError { None, Unreadable, NotRtf, Truncated };

struct LoadResult {
    std::optional<rtf::Document> document;
    LoadError error = LoadError::None;
};

LoadResult loadRichSource(const std::string& vkoPath);

// The reason shown to the user (UTF-8).
std::string loadErrorText(LoadError error);

// The folder and the name joined with one separator; neither is edited.
// With no folder, the name alone (in the current folder).
std::string joinPath(const std::string& folder, const std::string& name);

// "Erro 13: Permission denied" for the error of the last failed call.
std::string systemErrorText(int errorNumber);

} // namespace shell::files
