#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "display/geometry.h"
#include "drawing/box.h"

namespace drawing {

struct CairoRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* canvas) const { cairo_destroy(canvas); }
};

using Surface = std::unique_ptr<cairo_surface_t, CairoRelease>;
using Canvas = std::unique_ptr<cairo_t, CairoRelease>;

/// Clear pixels that are addressed, when drawn on or drawn from, by the box's own coordinates.
Surface makeSurface(cairo_format_t format, const Box& box);
/// The same on pixels of 32 bits that the caller keeps, row after row without a gap.
Surface makeSurface(cairo_format_t format, const Box& box, std::uint32_t* pixels);
Canvas canvasOn(const Surface& surface);
/// The memory that an image takes.
std::size_t bytesOf(const Surface& image);

/// The pixels that the canvas can still draw on.
Box visibleBox(cairo_t* canvas);
void clipTo(cairo_t* canvas, const Box& box);
void transform(cairo_t* canvas, const display::Matrix& matrix);

/// A row of an image, counted from its top: bytes for A8, 32-bit pixels otherwise.
template <typename Pixel>
Pixel* rowOf(const Surface& image, int row) {
    return reinterpret_cast<Pixel*>(cairo_image_surface_get_data(image.get()) +
                                    std::ptrdiff_t{row} *
                                        cairo_image_surface_get_stride(image.get()));
}

}  // namespace drawing
