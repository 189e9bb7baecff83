#include "shell/program_files.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/cp1252.hpp"
#include "common/file_io.hpp"
#include "compiler/compile_driver.hpp"
#include "shell/rtf_reader.hpp"
#include "shell/rtf_writer.hpp"

namespace shell::files {

namespace {

// Replaces the file; when it refuses for a reason no system call reported
// (a read-only file, a folder of that name), errno names the reason, so the
// error number shown after a failed save is never "success".
bool replaceFile(const std::string& path, std::string_view bytes) {
    errno = 0;
    if (fileio::atomicWriteFile(path, bytes)) return true;
    if (errno == 0) {
        std::error_code error;
        if (std::filesystem::is_directory(path, error))
            errno = EISDIR;
        else if (fileio::isReadOnly(path))
            errno = EACCES;
        else
            errno = EIO;
    }
    return false;
}

} // namespace

std::optional<std::string> readLastProgramPath(const std::string& pathFile) {
    const auto content = fileio::readFile(pathFile);
    if (!content) return std::nullopt;
    std::string path = content->substr(0, content->find('\r'));
    if (path.empty()) return std::nullopt;
    return path;
}

bool writeLastProgramPath(const std::string& pathFile, const std::string& vkoPath) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::path(pathFile).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    return replaceFile(pathFile, vkoPath + "\r\n");
}

bool saveRichSource(const std::string& vkoPath, const rtf::Document& document) {
    return replaceFile(vkoPath, rtf::write(document));
}

bool savePlainSource(const std::string& macPath, const std::string& utf8Text) {
    return replaceFile(macPath, compiler::withCrLfLineEnds(cp1252::fromUtf8(utf8Text)));
}

LoadResult loadRichSource(const std::string& vkoPath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(vkoPath, error)) return {std::nullopt, LoadError::Unreadable};
    // A large file of another kind is refused by its first bytes, before
    // all of it is read.
    {
        std::ifstream in(vkoPath, std::ios::binary);
        if (!in) return {std::nullopt, LoadError::Unreadable};
        std::string head(256, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        if (!rtf::mayBeRtf(head)) return {std::nullopt, LoadError::NotRtf};
    }
    const auto bytes = fileio::readFile(vkoPath);
    if (!bytes) return {std::nullopt, LoadError::Unreadable};
    rtf::ReadResult read = rtf::read(*bytes);
    if (!read.document) return {std::nullopt, read.error == rtf::ReadError::Truncated ? LoadError::Truncated : LoadError::NotRtf};
    return {std::move(read.document), LoadError::None};
}

std::string loadErrorText(LoadError error) {
    switch (error) {
    case LoadError::Unreadable:
        return "O arquivo não existe ou não pode ser lido.";
    case LoadError::NotRtf:
        return "O arquivo não é um texto RTF.";
    case LoadError::Truncated:
        return "O arquivo RTF está incompleto.";
    case LoadError::None:
        break;
    }
    return {};
}

std::string joinPath(const std::string& folder, const std::string& name) {
    // No folder is the current one, never the root.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string systemErrorText(int errorNumber) {
    return "Erro " + std::to_string(errorNumber) + ": " + std::strerror(errorNumber);
}

} // namespace shell::files
