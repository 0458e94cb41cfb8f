#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/grid.h"
#include "drawing/lru_cache.h"
#include "drawing/shapes.h"
#include "drawing/tile.h"

namespace drawing {

/// A shape in its place on a canvas whose coordinates are pixels.
struct Figure {
    Look look;
    display::Matrix toPixels;
};

/// Paints shapes from a cache of their pixels, and rasterises only what it lacks.
class Tiles {
public:
    /// `budget` is in bytes.
    Tiles(Shapes& shapes, std::size_t budget) : shapes_(shapes), patches_(budget) {}

    /// Rasterises, side by side, all that is lacking to paint the figures within `visible`.
    /// Returns how many of them lacked anything.
    int prepare(std::span<const Figure> figures, const Box& visible);
    /// Returns whether anything had still to be rasterised.
    bool paint(cairo_t* canvas, const Figure& figure);

    /// Forgets the oldest pixels that are over the budget.
    void trim() { patches_.trim(); }
    [[nodiscard]] std::size_t bytes() const { return patches_.bytes(); }

private:
    /// A block of cells that are rasterised and kept together. Cairo's rounding depends on the
    /// area that it is asked for, so that must not depend on what is on screen or in the cache.
    struct Patch {
        Cell corner;  ///< The top left one.
        std::optional<std::string> text;

        [[nodiscard]] Look look() const { return {corner.shape, text}; }
        bool operator==(const Patch&) const = default;
    };
    struct PatchHash {
        std::size_t operator()(const Patch& patch) const {
            return CellHash{}(patch.corner) ^ std::hash<std::optional<std::string>>{}(patch.text);
        }
    };
    struct Job;

    std::vector<Patch> patchesOf(const Figure& figure, const Box& visible);
    void rasterise(std::vector<Job> jobs);

    Shapes& shapes_;
    LruCache<Patch, std::vector<Tile>, PatchHash> patches_;
};

}  // namespace drawing
