/*
 * Answers whether a stage pixel lies on the touchable part of a shape by looking up one bit in a
 * cached cell. The transform is split into a whole-pixel offset and a rest, and cells are keyed by
 * the rest, so a shape that moves by whole pixels goes on using the same masks.
 */
#include "drawing/tap_masks.h"

#include "drawing/transform.h"

namespace drawing {
namespace {

constexpr std::size_t maskBudget = 16 << 20;  // About a hundred whole stages: any one level.
constexpr std::uint32_t quarterOpaque = 64;
constexpr Box wholeStage{0, 0, display::stageWidth, display::stageHeight};

}  // namespace

TapMasks::TapMasks(Shapes& shapes) : shapes_(shapes), masks_(maskBudget) {}

display::Rect TapMasks::bounds(display::ShapeId shape, const display::Matrix& toStage) {
    if (flattens(toStage)) return {};
    return (Box::around(mapped(shapes_.touchableBounds(shape), toStage)) & wholeStage).rect();
}

bool TapMasks::covers(display::ShapeId shape, const display::Matrix& toStage,
                      display::Point point) {
    if (!wholeStage.rect().contains(point)) return false;
    // The same answer as bounds() would give, without its rounding: this runs very often.
    const int stageX = static_cast<int>(point.x);
    const int stageY = static_cast<int>(point.y);
    const display::Rect near = mapped(shapes_.touchableBounds(shape), toStage);
    // A pixel passes if it overlaps the bounds at all: with near.x at 10.4, pixel 10 goes on
    // because 11 > 10.4, but pixel 9 is turned down.
    if (stageX + 1 <= near.x || stageX >= near.x + near.width || stageY + 1 <= near.y ||
        stageY >= near.y + near.height || flattens(toStage)) {
        return false;
    }

    const Alignment at(toStage);
    const int x = stageX - at.x;
    const int y = stageY - at.y;
    const Cell cell{shape, at.rest, Cell::indexOf(x), Cell::indexOf(y)};
    const Box box = cell.box();
    return (bitsOf(cell)[y - box.top] >> (x - box.left) & 1) != 0;
}

const TapMasks::Bits& TapMasks::bitsOf(const Cell& cell) {
    if (const Bits* kept = masks_.find(cell)) return *kept;

    // Trimming before the add means that it cannot drop the entry whose reference is returned.
    masks_.trim();
    const Surface pixels = shapes_.touchable(cell.shape).rasterise(cell.transform, cell.box());
    Bits bits{};
    for (int y = 0; y < Cell::side; ++y) {
        const auto* row = rowOf<std::uint32_t>(pixels, y);
        for (int x = 0; x < Cell::side; ++x) {
            // Alpha is the top byte. Bit x of word y stands for column x, as covers() reads it.
            bits[y] |= std::uint64_t{row[x] >> 24 >= quarterOpaque} << x;
        }
    }
    return masks_.add(cell, bits, 0);
}

}  // namespace drawing
