#pragma once

#include <algorithm>
#include <cmath>

#include "display/geometry.h"

namespace drawing {

/// A rectangle of whole pixels. `right` and `bottom` lie just outside it.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The smallest box that holds the rectangle.
    static Box around(const display::Rect& rect) {
        if (rect.empty()) return {};
        constexpr double far = 1 << 22;  // Cairo's coordinates end soon after.
        const auto whole = [far](double v) { return static_cast<int>(std::clamp(v, -far, far)); };
        return {whole(std::floor(rect.x)), whole(std::floor(rect.y)),
                whole(std::ceil(rect.x + rect.width)), whole(std::ceil(rect.y + rect.height))};
    }

    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] display::Rect rect() const {
        return {1.0 * left, 1.0 * top, 1.0 * width(), 1.0 * height()};
    }
    [[nodiscard]] Box moved(int x, int y) const {
        return {left + x, top + y, right + x, bottom + y};
    }
    [[nodiscard]] Box grown(int x, int y) const {
        return empty() ? Box{} : Box{left - x, top - y, right + x, bottom + y};
    }

    /// What both hold.
    Box operator&(const Box& other) const {
        const Box both{std::max(left, other.left), std::max(top, other.top),
                       std::min(right, other.right), std::min(bottom, other.bottom)};
        return both.empty() ? Box{} : both;
    }
    /// The smallest box that holds both.
    Box operator|(const Box& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

}  // namespace drawing
