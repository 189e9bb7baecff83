#include "common/file_io.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

std::optional<std::string> readFile(const std::string& path) {
    // Only plain files: a folder reads nothing and a pipe would never end.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

bool isReadOnly(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    // A file without any write permission is read-only for everyone, the
    // administrator included, as a file with the read-only attribute is.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(path.c_str(), W_OK) != 0;
}

bool atomicWriteFile(const std::string& path, std::string_view bytes) {
    // A file the user made read-only stays as it is, although the folder
    // would let us rename over it.
    if (isReadOnly(path)) return false;
    struct stat original {};
    const bool replacing = ::stat(path.c_str(), &original) == 0;
    if (replacing && !S_ISREG(original.st_mode)) return false;

    // A name of our own beside the file: created here, never an existing one.
    static std::atomic<unsigned> serial{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            written = false;
        else
            done += static_cast<std::size_t>(n);
    }
    // The new copy keeps the permissions of the one it replaces.
    if (written && replacing) written = ::fchmod(fd, original.st_mode & 07777) == 0;
    if (::close(fd) != 0) written = false;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool removePlainFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (!S_ISREG(info.st_mode)) return true;
    // A file the user made read-only stays, as it does for a write.
    if (isReadOnly(path)) return false;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string sourcePairPath(const std::string& path, std::string_view extension) {
    const std::size_t stem = path.size() >= 3 ? path.size() - 3 : 0;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    bool same = path.size() - stem == extension.size();
    for (std::size_t i = 0; same && i < extension.size(); ++i) same = lower(path[stem + i]) == lower(extension[i]);
    return same ? path : path.substr(0, stem) + std::string(extension);
}

} // namespace fileio
