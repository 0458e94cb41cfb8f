#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <string>

#include "display/geometry.h"
#include "drawing/surface.h"

namespace drawing {

/// The fills and strokes that librsvg makes of some drawing. Playing them back is sharp at any
/// size, reads no SVG again, and skips whatever lies outside the pixels that are asked for.
class Recording {
public:
    /// Of nothing.
    Recording() = default;
    /// The document comes from writeDocument(). Throws AssetError, naming `source`.
    Recording(const std::string& svg, const std::string& source);

    /// Lays another recording over this one.
    void add(Recording above);

    [[nodiscard]] display::Rect bounds() const;
    /// The length of the documents that it was made from.
    [[nodiscard]] std::size_t sourceSize() const { return sourceSize_; }
    /// The pixels of `area` when the drawing is placed by `toPixels`. Several threads may ask at
    /// once.
    [[nodiscard]] Surface rasterise(const display::Matrix& toPixels, const Box& area) const;

private:
    /// Cairo cannot play one of these on two threads at once, so threads follow each other through
    /// the layers.
    struct Layer {
        Layer(const std::string& svg, const std::string& source);
        [[nodiscard]] Surface rasterise(const display::Matrix& toPixels, const Box& area) const;

        Surface commands;
        Box ink;  // As recorded.
        mutable std::mutex playing;
    };

    std::list<Layer> layers_;
    std::size_t sourceSize_ = 0;
};

}  // namespace drawing
