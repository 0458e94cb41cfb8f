#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "display/geometry.h"

namespace drawing {

/// A cache key of any length. Two are equal only if the same values were added in the same order.
class Fingerprint {
public:
    template <typename... Values>
    void add(const Values&... values) {
        (append(values), ...);
    }
    [[nodiscard]] const std::string& bytes() const { return bytes_; }

private:
    template <typename Value>
    requires std::is_arithmetic_v<Value>
    void append(Value value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void append(const void* identity) { append(reinterpret_cast<std::uintptr_t>(identity)); }
    void append(const char* text) { append(std::string_view(text)); }
    void append(std::string_view text) {
        append(text.size());
        bytes_ += text;
    }
    void append(const display::Matrix& m) { add(m.a, m.b, m.c, m.d, m.e, m.f); }

    std::string bytes_;
};

}  // namespace drawing
