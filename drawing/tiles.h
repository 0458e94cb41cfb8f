#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "drawing/grid.h"
#include "drawing/lru_cache.h"
#include "drawing/shapes.h"
#include "drawing/surface.h"

namespace drawing {

/// Paints shapes from a cache of their pixels, and rasterises only what it lacks.
class Tiles {
public:
    /// `budget` is in bytes.
    Tiles(Shapes& shapes, std::size_t budget) : shapes_(shapes), tiles_(budget) {}

    /// The canvas's own coordinates must be pixels. Returns whether anything was rasterised.
    bool paint(cairo_t* canvas, const Look& look, const display::Matrix& toPixels);

    [[nodiscard]] std::size_t bytes() const { return tiles_.bytes(); }

private:
    struct Key {
        Cell cell;
        std::optional<std::string> text;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return CellHash{}(key.cell) ^ std::hash<std::optional<std::string>>{}(key.text);
        }
    };

    /// Returns the cells of the band that it could not paint.
    std::vector<Key> paintKept(cairo_t* canvas, const Look& look, const Alignment& at,
                               const Box& band);
    /// `whole` is the box around all of the shape.
    void paintMissing(cairo_t* canvas, const Look& look, const Alignment& at,
                      const std::vector<Key>& missing, const Box& whole);

    Shapes& shapes_;
    LruCache<Key, Surface, KeyHash> tiles_;  // An empty cell has no surface.
};

}  // namespace drawing
