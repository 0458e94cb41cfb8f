#pragma once

#include <cstddef>
#include <cstdint>

#include "drawing/surface.h"
#include "drawing/tile_memory.h"

namespace drawing {

/// The pixels of a cell, or of a part of one, kept in the form that is smallest and quickest to
/// paint.
class Tile {
public:
    /// Copies `box` out of ARGB32 pixels that cover `area`.
    Tile(const Surface& pixels, const Box& area, const Box& box, TileMemory& memory);

    /// Paints it, moved by so many pixels.
    void paint(cairo_t* canvas, int x, int y) const;
    [[nodiscard]] std::size_t bytes() const;

private:
    Box box_;
    TileMemory::Slot slot_;
    Surface image_;             // None if all pixels are alike.
    std::uint32_t colour_ = 0;  // Theirs, if they are.
};

}  // namespace drawing
