#pragma once
// A text box's text with its maximum length: a longer text is cut to its
// first characters (Windows-1252 bytes) without an error.
#include <cstddef>
#include <string>
#include <string_view>

namespace emulator {

class LimitedText {
public:
    static constexpr std::size_t kNoLimit = 0;

    explicit LimitedText(std::string_view initial = {}, std::size_t limit = kNoLimit)
        : text_(cut(initial, limit)), limit_(limit) {}

    const std::string& text() const { return text_; }
    std::size_t limit() const { return limit_; }

    void set(std::string_view text) { text_ = std::string(cut(text, limit_)); }

private:
    static std::string_view cut(std::string_view text, std::size_t limit) {
        return limit != kNoLimit && text.size() > limit ? text.substr(0, limit) : text;
    }

    std::string text_;
    std::size_t limit_;
};

} // namespace emulator
