#pragma once
// Small file helpers shared by the libraries.
#include <optional>
#include <string>
#include <string_view>

namespace fileio {

// The whole file as bytes, or nothing when it cannot be read or is not a
// plain file.
std::optional<std::string> readFile(const std::string& path);

// Writes the bytes beside the file under a temporary name and renames it
// over the file when complete, so the file is never left half-written; the
// new copy keeps the old one's permissions. False (and the old file
// unchanged) when any step fails, when the file is read-only or when the
// name belongs to something that is not a plain file.
bool atomicWriteFile(const std::string& path, std::string_view bytes);

// Removes the plain file of that name (for a link to one, the link itself).
// True when no plain file of that name is left: removed, or never there; a
// folder or anything else that is not a plain file is left alone. False when
// the file stays: it is read-only or the folder does not let it go.
bool removePlainFile(const std::string& path);

// True when the file exists and may not be written: no write permission at
// all, or none for this user.
bool isReadOnly(const std::string& path);

// The folder part of a path with its trailing separator, or "" when the
// path has none.
std::string folderOf(const std::string& path);

// One file of a program's pair (extension "vko" or "mac"): the path with its
// last three characters replaced by the extension, or the path itself when it
// already ends in the extension in any letter case, so that a program opened
// as NAME.VKO is written back into NAME.VKO and not beside it.
std::string sourcePairPath(const std::string& path, std::string_view extension);

} // namespace fileio
