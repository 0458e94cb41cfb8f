#include "drawing/tile.h"

#include <algorithm>

namespace drawing {

Tile::Tile(const Surface& pixels, const Box& area, const Box& box, TileMemory& memory) : box_(box) {
    const auto sourceRow = [&](int y) {
        return rowOf<std::uint32_t>(pixels, box.top - area.top + y) + (box.left - area.left);
    };
    std::uint32_t inAny = 0;
    std::uint32_t inAll = ~inAny;
    for (int y = 0; y < box.height(); ++y) {
        std::for_each_n(sourceRow(y), box.width(), [&](std::uint32_t pixel) {
            inAny |= pixel;
            inAll &= pixel;
        });
    }
    if (inAny == inAll) {
        colour_ = inAll;
        return;
    }

    slot_ = memory.take();
    std::uint32_t* out = slot_->data();
    for (int y = 0; y < box.height(); ++y) out = std::copy_n(sourceRow(y), box.width(), out);
    // Without an alpha channel, cairo paints it without blending.
    const cairo_format_t format = inAll >> 24 == 0xFF ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    image_ = makeSurface(format, box, slot_->data());
}

std::size_t Tile::bytes() const {
    constexpr std::size_t header = 768;  // Roughly what cairo and pixman keep beside the pixels.
    return sizeof(Tile) + (image_ ? header + sizeof(TileMemory::Pixels) : 0);
}

void Tile::paint(cairo_t* canvas, int x, int y) const {
    if (image_) {
        cairo_set_source_surface(canvas, image_.get(), x, y);
        cairo_paint(canvas);
    } else if (const double alpha = colour_ >> 24; alpha > 0) {
        // Pixels are premultiplied, and cairo's colours are not.
        const auto channel = [&](int shift) { return (colour_ >> shift & 0xFF) / alpha; };
        cairo_set_source_rgba(canvas, channel(16), channel(8), channel(0), alpha / 255);
        cairo_rectangle(canvas, box_.left + x, box_.top + y, box_.width(), box_.height());
        cairo_fill(canvas);
    }
}

}  // namespace drawing
