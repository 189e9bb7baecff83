#pragma once
// Small file helpers shared by the libraries.
#include <optional>
#include <string>
#include <string_view>

namespace fileio {

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

// Writes the bytes beside the file under a temporary name and renames it
// over the file when complete, so the file is never left half-written.
// False (and the old file unchanged) when any step fails.
bool atomicWriteFile(const std::string& path, std::string_view bytes);

// The folder part of a path with its trailing separator, or "" when the
// path has none.
std::string folderOf(const std::string& path);

} // namespace fileio
