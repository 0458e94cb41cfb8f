#include "drawing/tile.h"

#include <algorithm>
#include <array>
#include <span>

#include "drawing/grid.h"

namespace drawing {
namespace {

constexpr int mostPixels = Cell::side * Cell::side;

// Runs are written in strokes of so many pixels, each run over the excess of the one before.
// That is far quicker than to stop at the right pixel.
constexpr int stroke = 16;

}  // namespace

Tile::Tile(const Surface& pixels, const Box& area, const Box& box) : box_(box) {
    const auto rowAt = [&](int y) {
        return rowOf<std::uint32_t>(pixels, y - area.top) + (box.left - area.left);
    };
    std::array<std::uint32_t, mostPixels> colours;
    std::array<std::uint16_t, mostPixels> ends;
    std::size_t run = 0;
    std::uint16_t count = 0;
    std::uint32_t previous = *rowAt(box.top);
    for (int y = box.top; y < box.bottom; ++y) {
        // Without a branch, which could not be predicted.
        for (const std::uint32_t pixel : std::span(rowAt(y), box.width())) {
            run += pixel != previous ? 1 : 0;
            colours[run] = previous = pixel;
            ends[run] = ++count;
        }
    }
    colours_.assign(colours.begin(), colours.begin() + run + 1);
    ends_.assign(ends.begin(), ends.begin() + run + 1);
    opaque_ = std::ranges::all_of(colours_, [](auto colour) { return colour >> 24 == 0xFF; });
}

void Tile::paint(cairo_t* canvas, int x, int y) const {
    std::array<std::uint32_t, mostPixels + stroke> pixels;
    std::size_t next = 0;
    for (std::size_t run = 0; run < colours_.size(); ++run) {
        const std::uint32_t colour = colours_[run];
        const std::size_t end = ends_[run];
        do {
            std::fill_n(&pixels[next], stroke, colour);
            next += stroke;
        } while (next < end);
        next = end;
    }

    // Without an alpha channel, cairo paints it without blending.
    const Surface image =
        makeSurface(opaque_ ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, box_, pixels.data());
    cairo_set_source_surface(canvas, image.get(), x, y);
    cairo_paint(canvas);
    cairo_surface_finish(image.get());  // The canvas still refers to it, and the pixels end here.
}

std::size_t Tile::bytes() const {
    return sizeof(Tile) + colours_.size() * (sizeof(std::uint32_t) + sizeof(std::uint16_t));
}

}  // namespace drawing
