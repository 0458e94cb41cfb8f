#pragma once

#include <string>

#include "display/geometry.h"
#include "drawing/surface.h"

namespace drawing {

/// The fills and strokes that librsvg makes of a document. Playing them back is sharp at any size,
/// reads no SVG again, and skips whatever lies outside the pixels that are asked for.
class Recording {
public:
    /// `svg` comes from writeDocument(). Throws AssetError, naming `source`.
    Recording(const std::string& svg, const std::string& source);

    [[nodiscard]] display::Rect bounds() const { return bounds_; }
    /// The pixels of `area` when the drawing is placed by `toPixels`.
    [[nodiscard]] Surface rasterise(const display::Matrix& toPixels, const Box& area) const;

private:
    Surface commands_;
    display::Rect bounds_;
};

}  // namespace drawing
