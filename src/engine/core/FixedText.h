#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace qx {

/// A text that scripts, logs or their readers match word for word, so it stays as it stands, odd wording and all.
/// Every other message is our own and says what was tried, on what, why it failed and what to do.
class FixedText {
public:
    consteval explicit FixedText(const char* text) : m_Text(text) {}

    constexpr operator const char*() const { return m_Text; }
    constexpr operator std::string_view() const { return m_Text; }
    constexpr operator fmt::string_view() const { return m_Text; }
    operator std::string() const { return m_Text; }

    friend std::string operator+(FixedText text, std::string_view rest) {
        return std::string(text.m_Text).append(rest);
    }

private:
    const char* m_Text;
};

} // namespace qx
