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

    explicit LimitedText(std::string_view initial = {}, std::size_t limit = kNoLimit) : limit_(limit) { set(initial); }

    const std::string& text() const { return text_; }
    std::size_t limit() const { return limit_; }

    void set(std::string_view text) {
        if (limit_ != kNoLimit && text.size() > limit_) text = text.substr(0, limit_);
        text_.assign(text);
    }

private:
    std::string text_;
    std::size_t limit_;
};

} // namespace emulator
