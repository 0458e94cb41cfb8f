#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "display/art.h"
#include "drawing/box.h"

namespace drawing {

/// A shape's transform, divided into a move by whole pixels and the rest. The shape's pixels depend
/// on the rest alone, so they serve wherever it stands.
struct Alignment {
    int x = 0;
    int y = 0;
    display::Matrix rest;

    explicit Alignment(const display::Matrix& toPixels) : rest(toPixels) {
        divide(x, rest.e);
        divide(y, rest.f);
    }

private:
    static void divide(int& whole, double& offset) {
        constexpr int fineBits = 4;  // A sixteenth of a pixel is as exact as the eye can tell.
        constexpr int steps = 1 << fineBits;
        const long fine = std::lrint(offset * steps);
        whole = static_cast<int>(fine >> fineBits);
        offset = static_cast<double>(fine & (steps - 1)) / steps;
    }
};

/// One square of a shape's pixels. Shapes are kept square by square, so that the parts which are
/// empty cost nothing.
struct Cell {
    static constexpr int sideBits = 6;
    static constexpr int side = 1 << sideBits;

    display::ShapeId shape = 0;
    display::Matrix transform;  ///< The rest of an Alignment.
    int column = 0;
    int row = 0;

    /// The column or row that holds a pixel.
    static int indexOf(int pixel) { return pixel >> sideBits; }

    [[nodiscard]] Box box() const { return Box{0, 0, side, side}.moved(column * side, row * side); }
    bool operator==(const Cell&) const = default;
};

struct CellHash {
    std::size_t operator()(const Cell& cell) const {
        std::uint64_t hash = cell.shape;
        const auto mix = [&hash](std::uint64_t value) { hash = hash * 1'000'003 + value; };
        mix(cell.column);
        mix(cell.row);
        // Adding 0 turns -0 into 0, which it equals.
        for (const double value : {cell.transform.a, cell.transform.b, cell.transform.d}) {
            mix(std::bit_cast<std::uint64_t>(value + 0.0) >> 24);
        }
        return hash;
    }
};

}  // namespace drawing
