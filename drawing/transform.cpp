/*
 * Reads and writes transform lists as text and does the matrix arithmetic for placing shapes.
 * parseTransform() cuts the text into steps, has each turned into a matrix and multiplies them in
 * the order written. Text that does not parse gives nullopt, never a partial product.
 */
#include "drawing/transform.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/text.h"

namespace drawing {
namespace {

using display::Matrix;

// Numbers need no separator where a sign or a second point divides them, as in "4-2" or ".5.5".
std::optional<std::vector<double>> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (std::string_view part : split(text, " ,\t\r\n")) {
        while (!part.empty()) {
            const auto number = takeNumber<double>(part);
            // The finite check is needed because from_chars also accepts "inf" and "nan".
            if (!number || !std::isfinite(*number)) return std::nullopt;
            numbers.push_back(*number);
        }
    }
    return numbers;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Matrix rotation(double degrees) {
    const double cos = std::cos(radians(degrees));
    const double sin = std::sin(radians(degrees));
    return {cos, sin, -sin, cos};
}

std::optional<Matrix> step(std::string_view name, const std::vector<double>& v) {
    const auto is = [&](std::string_view kind, std::size_t count) {
        return name == kind && v.size() == count;
    };
    if (is("matrix", 6)) return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (is("translate", 1)) return Matrix{.e = v[0]};
    if (is("translate", 2)) return Matrix{.e = v[0], .f = v[1]};
    // With one number, front and back are the same element, so both axes get the same scale.
    if (is("scale", 1) || is("scale", 2)) return Matrix{.a = v.front(), .d = v.back()};
    if (is("rotate", 1)) return rotation(v[0]);
    if (is("rotate", 3)) {
        // The rightmost matrix applies first: the centre moves to the origin, the turn happens,
        // and the centre moves back. For "rotate(90 10 0)", (11, 0) goes to (1, 0), (0, 1) and
        // then (10, 1).
        return Matrix{.e = v[1], .f = v[2]} * rotation(v[0]) * Matrix{.e = -v[1], .f = -v[2]};
    }
    if (is("skewX", 1)) return Matrix{.c = std::tan(radians(v[0]))};
    if (is("skewY", 1)) return Matrix{.b = std::tan(radians(v[0]))};
    return std::nullopt;
}

double determinant(const Matrix& m) {
    return m.a * m.d - m.b * m.c;
}

}  // namespace

std::optional<Matrix> parseTransform(std::string_view text) {
    Matrix product;
    for (text = trimmed(text); !text.empty();) {
        const auto open = text.find('(');
        const auto close = text.find(')');
        // A missing '(' is npos, the largest value, so the second test catches it too.
        if (close == std::string_view::npos || open > close) return std::nullopt;
        const auto numbers = parseNumbers(text.substr(open + 1, close - open - 1));
        const auto next = numbers ? step(trimmed(text.substr(0, open)), *numbers) : std::nullopt;
        if (!next) return std::nullopt;
        // The last step written acts on a point first: "translate(10) scale(2)" takes x = 3 to 6
        // and then to 16.
        product = product * *next;
        text = trimmed(text.substr(close + 1));
        if (text.starts_with(',')) text.remove_prefix(1);
    }
    return product;
}

std::string formatNumber(double number) {
    // The shortest form that reads back as the same double takes at most 24 characters, so the
    // buffer is large enough.
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

std::string formatTransform(const Matrix& m) {
    std::string text = "matrix(";
    for (const double value : {m.a, m.b, m.c, m.d, m.e, m.f}) text += formatNumber(value) + ' ';
    text.back() = ')';
    return text;
}

bool flattens(const Matrix& matrix) {
    // Negating the comparison makes a NaN determinant count as flat as well.
    return !(std::abs(determinant(matrix)) > 1e-9);
}

// Divides by the determinant, so it must not be zero. The shift is undone first, and then the
// linear part.
Matrix inverse(const Matrix& m) {
    const double det = determinant(m);
    return Matrix{m.d / det, -m.b / det, -m.c / det, m.a / det} * Matrix{.e = -m.e, .f = -m.f};
}

display::Rect mapped(const display::Rect& rect, const Matrix& m) {
    if (rect.empty()) return {};
    // Maps the centre and adds up absolute extents, so turning or mirroring never gives a negative
    // size. A 10 by 4 rectangle turned by 90 degrees becomes 4 by 10, up to rounding.
    const display::Point centre = m.apply({rect.x + rect.width / 2, rect.y + rect.height / 2});
    const double width = std::abs(m.a) * rect.width + std::abs(m.c) * rect.height;
    const double height = std::abs(m.b) * rect.width + std::abs(m.d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace drawing
