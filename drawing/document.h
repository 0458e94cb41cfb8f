#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "display/geometry.h"
#include "drawing/piece.h"

namespace drawing {

/// A document shows its drawing up to this far from the origin, which lies at its centre.
inline constexpr int documentReach = 8192;

/// Gives the bounds of what a document draws.
using Measure = std::function<display::Rect(const std::string& svg)>;

struct DocumentOptions {
    /// Replaces the words of every text.
    std::optional<std::string> text;
    /// Pieces with `pointer-events="all"` are painted solid.
    bool showHotspots = false;
};

/// An SVG document that stands alone: the pieces, and only the definitions that they reach, under
/// ids of its own. What has an opacity is cropped to its measured bounds, since fading it would
/// otherwise take a layer as large as the screen. Once a Survey has been through the pieces this
/// only reads their files, so any thread may call it.
std::string writeDocument(std::span<const Piece> pieces, const DocumentOptions& options,
                          const Measure& measure);

}  // namespace drawing
