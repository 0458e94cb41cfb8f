#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/art.h"
#include "drawing/lru_cache.h"
#include "drawing/recording.h"

namespace drawing {

class Survey;
class Workers;
struct Piece;

/// A shape as the eye sees it.
struct Look {
    display::ShapeId shape = 0;
    std::optional<std::string> text;  ///< The words that replace its own.

    bool operator==(const Look&) const = default;
};

/// Every run of plain drawing, by its ShapeId. A shape is recorded when it is first needed.
/// Whatever needs a recording throws AssetError if librsvg refuses the shape.
class Shapes {
public:
    Shapes(Survey& survey, Workers& workers);
    ~Shapes();

    /// Equal runs get one id.
    display::ShapeId add(std::vector<Piece> run);

    /// The shape in a clip with that text, which means nothing to a shape that holds none.
    [[nodiscard]] Look look(display::ShapeId shape, const std::optional<std::string>& text) const;

    /// Records side by side those that picture() would otherwise record one by one.
    void record(const std::vector<Look>& looks);
    /// A recording lasts until the next trim(), which the two functions for taps also call.
    const Recording& picture(const Look& look);
    display::Rect pictureBounds(const Look& look);
    /// Whether pictureBounds() is known without a recording.
    [[nodiscard]] bool measured(const Look& look) const;

    /// The shape as a finger finds it: hotspots are solid, and what taps pass through is gone.
    const Recording& touchable(display::ShapeId shape);
    display::Rect touchableBounds(display::ShapeId shape);

    /// Forgets the oldest recordings that are over the budget.
    void trim() { recordings_.trim(); }
    [[nodiscard]] Workers& workers() const { return workers_; }

private:
    struct Shape;

    const Recording& recording(const Look& look, bool forTaps);
    /// Changes nothing, so that any thread may call it.
    [[nodiscard]] Recording make(const Look& look, bool forTaps) const;
    const Recording& keep(const Look& look, bool forTaps, Recording recording);

    Survey& survey_;
    Workers& workers_;
    std::vector<Shape> shapes_;
    std::unordered_map<std::string, display::ShapeId> ids_;
    LruCache<std::string, Recording> recordings_;
};

}  // namespace drawing
