#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace drawing {

inline std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

/// The trimmed parts between any of the separators, without the empty ones.
inline std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const auto end = text.find_first_of(separators);
        if (const auto part = trimmed(text.substr(0, end)); !part.empty()) parts.push_back(part);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return parts;
}

/// Takes a number off the front of the text, if one stands there.
template <typename Number>
std::optional<Number> takeNumber(std::string_view& text) {
    Number number{};
    const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), number);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

/// The number, if the text holds nothing else.
template <typename Number>
std::optional<Number> toNumber(std::string_view text) {
    text = trimmed(text);
    const auto number = takeNumber<Number>(text);
    return text.empty() ? number : std::nullopt;
}

}  // namespace drawing
