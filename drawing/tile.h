#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawing/surface.h"

namespace drawing {

/// The pixels of a cell, or of a part of one, as runs of one colour. Flat art takes about a fifth
/// of the memory that way, and paints nearly as quickly.
class Tile {
public:
    /// Takes `box` out of ARGB32 pixels that cover `area`.
    Tile(const Surface& pixels, const Box& area, const Box& box);

    /// Paints it, moved by so many pixels.
    void paint(cairo_t* canvas, int x, int y) const;

    [[nodiscard]] const Box& box() const { return box_; }
    [[nodiscard]] bool clear() const { return colours_.size() == 1 && colours_.front() == 0; }
    [[nodiscard]] std::size_t bytes() const;

private:
    Box box_;
    // For each run. They go on from one row to the next.
    std::vector<std::uint32_t> colours_;
    std::vector<std::uint16_t> ends_;
    bool opaque_;
};

}  // namespace drawing
