#pragma once
// Puts the process under a locale whose decimal separator is a comma, as a
// Brazilian system gives the application (Qt takes the system's locale into
// the C library at start-up), and puts the previous one back at the end.
// Uses an installed comma locale, or compiles one into a temporary folder
// with localedef; available() is false when neither can be had.
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

class CommaLocale {
public:
    CommaLocale() {
        if (const char* current = std::setlocale(LC_NUMERIC, nullptr)) previous_ = current;
        for (const char* name : {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8", "de_DE.utf8"})
            if (tryLocale(name)) return;
        if (compileLocale()) tryLocale("pt_BR.UTF-8");
    }
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, previous_.c_str());
        if (!folder_.empty()) {
            ::unsetenv("LOCPATH");
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool available() const { return active_; }

private:
    bool tryLocale(const char* name) {
        if (!std::setlocale(LC_NUMERIC, name)) return false;
        active_ = *std::localeconv()->decimal_point == ',';
        if (!active_) std::setlocale(LC_NUMERIC, previous_.c_str());
        return active_;
    }

    // The locale's sources ship with Debian's locales package.
    bool compileLocale() {
        if (!std::filesystem::exists("/usr/share/i18n/locales/pt_BR")) return false;
        folder_ = std::filesystem::temp_directory_path() / ("comma-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::string command =
            "localedef -i pt_BR -f UTF-8 '" + (folder_ / "pt_BR.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder_ / "pt_BR.UTF-8")) return false;
        ::setenv("LOCPATH", folder_.c_str(), 1);
        return true;
    }

    std::string previous_ = "C";
    std::filesystem::path folder_;
    bool active_ = false;
};

} // namespace testing_support
