#include "drawing/tiles.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "drawing/transform.h"

namespace drawing {
namespace {

/// Copies `box` out of pixels that cover `area`; nothing if it is clear. An opaque copy drops its
/// alpha channel, which lets cairo paint it without blending.
Surface cut(const Surface& pixels, const Box& area, const Box& box) {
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
    if (inAny == 0) return nullptr;

    Surface tile = makeSurface(inAll >> 24 == 0xFF ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, box);
    for (int y = 0; y < box.height(); ++y) {
        std::copy_n(sourceRow(y), box.width(), rowOf<std::uint32_t>(tile, y));
    }
    cairo_surface_mark_dirty(tile.get());
    return tile;
}

void paintTile(cairo_t* canvas, const Surface& tile, const Alignment& at) {
    if (!tile) return;
    cairo_set_source_surface(canvas, tile.get(), at.x, at.y);
    cairo_paint(canvas);
}

}  // namespace

bool Tiles::paint(cairo_t* canvas, const Look& look, const display::Matrix& toPixels) {
    if (flattens(toPixels)) return false;
    const Alignment at(toPixels);
    const Box whole = Box::around(mapped(shapes_.pictureBounds(look), at.rest));
    const Box wanted = whole & visibleBox(canvas).moved(-at.x, -at.y);
    if (wanted.empty()) return false;

    std::vector<Key> missing;
    Box area;
    for (int row = Cell::indexOf(wanted.top); row * Cell::side < wanted.bottom; ++row) {
        for (int column = Cell::indexOf(wanted.left); column * Cell::side < wanted.right;
             ++column) {
            const Key key{{look.shape, at.rest, column, row}, look.text};
            if (const Surface* tile = tiles_.find(key)) {
                paintTile(canvas, *tile, at);
            } else {
                missing.push_back(key);
                area = area | (key.cell.box() & whole);
            }
        }
    }
    if (missing.empty()) return false;

    const Surface pixels = shapes_.picture(look).rasterise(at.rest, area);
    for (const Key& key : missing) {
        Surface tile = cut(pixels, area, key.cell.box() & whole);
        const std::size_t bytes = bytesOf(tile);
        paintTile(canvas, tiles_.add(key, std::move(tile), bytes), at);
    }
    return true;
}

}  // namespace drawing
