#pragma once

namespace display {

/// The stage has this size whatever the window's is; all art is drawn in these units.
inline constexpr int stageWidth = 1280;
inline constexpr int stageHeight = 720;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool contains(Point p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An affine transform, with SVG's names for its six values.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    [[nodiscard]] Point apply(Point p) const {
        return {a * p.x + c * p.y + e, b * p.x + d * p.y + f};
    }
    /// The transform that applies `inner` first and then this one.
    Matrix operator*(const Matrix& inner) const {
        const Point origin = apply({inner.e, inner.f});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace display
