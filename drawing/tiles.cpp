#include "drawing/tiles.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "drawing/transform.h"

namespace drawing {
namespace {

// Rasterising a band at a time works in memory that is at hand, where a whole screen needs new.
constexpr int bandHeight = 4 * Cell::side;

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

    bool rasterised = false;
    const int firstTop = Cell::indexOf(wanted.top) * Cell::side;
    for (int top = firstTop; top < wanted.bottom; top += bandHeight) {
        const Box band = wanted & Box{wanted.left, top, wanted.right, top + bandHeight};
        const std::vector<Key> missing = paintKept(canvas, look, at, band);
        if (missing.empty()) continue;
        paintMissing(canvas, look, at, missing, whole);
        rasterised = true;
    }
    return rasterised;
}

std::vector<Tiles::Key> Tiles::paintKept(cairo_t* canvas, const Look& look, const Alignment& at,
                                         const Box& band) {
    std::vector<Key> missing;
    for (int row = Cell::indexOf(band.top); row * Cell::side < band.bottom; ++row) {
        for (int column = Cell::indexOf(band.left); column * Cell::side < band.right; ++column) {
            const Key key{{look.shape, at.rest, column, row}, look.text};
            if (const Surface* tile = tiles_.find(key)) {
                paintTile(canvas, *tile, at);
            } else {
                missing.push_back(key);
            }
        }
    }
    return missing;
}

void Tiles::paintMissing(cairo_t* canvas, const Look& look, const Alignment& at,
                         const std::vector<Key>& missing, const Box& whole) {
    Box area;
    for (const Key& key : missing) area = area | (key.cell.box() & whole);
    const Surface pixels = shapes_.picture(look).rasterise(at.rest, area);
    for (const Key& key : missing) {
        Surface tile = cut(pixels, area, key.cell.box() & whole);
        const std::size_t bytes = bytesOf(tile);
        paintTile(canvas, tiles_.add(key, std::move(tile), bytes), at);
    }
}

}  // namespace drawing
