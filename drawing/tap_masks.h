#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "display/art.h"
#include "drawing/grid.h"
#include "drawing/lru_cache.h"
#include "drawing/shapes.h"

namespace drawing {

/// Which stage positions a shape takes taps on: a bit for each, found when first asked for.
class TapMasks {
public:
    explicit TapMasks(Shapes& shapes);

    bool covers(display::ShapeId shape, const display::Matrix& toStage, display::Point point);
    /// Never reaches beyond the stage.
    display::Rect bounds(display::ShapeId shape, const display::Matrix& toStage);

private:
    /// A word for each row of a cell.
    using Bits = std::array<std::uint64_t, Cell::side>;

    const Bits& bitsOf(const Cell& cell);

    Shapes& shapes_;
    LruCache<Cell, Bits, CellHash> masks_;
};

}  // namespace drawing
