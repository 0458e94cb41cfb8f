#pragma once

#include <string>
#include <vector>

#include "display/geometry.h"
#include "drawing/surface.h"

namespace drawing {

/// The fills and strokes that librsvg makes of some drawing. Playing them back is sharp at any
/// size, reads no SVG again, and skips whatever lies outside the pixels that are asked for.
class Recording {
public:
    /// The documents come from writeDocument() and lie one over the other, back to front. Each gets
    /// a thread of its own, here and for large areas. Throws AssetError, naming `source`.
    Recording(const std::vector<std::string>& documents, const std::string& source);

    [[nodiscard]] display::Rect bounds() const;
    /// The pixels of `area` when the drawing is placed by `toPixels`.
    [[nodiscard]] Surface rasterise(const display::Matrix& toPixels, const Box& area) const;

private:
    /// Cairo cannot play one of these on two threads at once, so work is divided by depth.
    struct Layer {
        Layer(const std::string& svg, const std::string& source);
        [[nodiscard]] Surface rasterise(const display::Matrix& toPixels, const Box& area) const;

        Surface commands;
        Box ink;  // As recorded.
    };

    std::vector<Layer> layers_;
};

}  // namespace drawing
