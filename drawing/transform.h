#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "display/geometry.h"

namespace drawing {

/// Reads the value of an SVG `transform`; nothing if it is malformed.
std::optional<display::Matrix> parseTransform(std::string_view text);
std::string formatTransform(const display::Matrix& matrix);
/// The same in every locale.
std::string formatNumber(double number);

/// Whether the transform leaves nothing with an area, and so has no inverse.
bool flattens(const display::Matrix& matrix);
display::Matrix inverse(const display::Matrix& matrix);
/// The smallest upright rectangle around the transformed one.
display::Rect mapped(const display::Rect& rect, const display::Matrix& matrix);

}  // namespace drawing
