#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/art.h"
#include "drawing/lru_cache.h"
#include "drawing/recording.h"

namespace drawing {

class Survey;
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
    explicit Shapes(Survey& survey);
    ~Shapes();

    /// Equal runs get one id.
    display::ShapeId add(std::vector<Piece> run);

    /// The shape in a clip with that text, which means nothing to a shape that holds none.
    [[nodiscard]] Look look(display::ShapeId shape, const std::optional<std::string>& text) const;

    /// The result lasts until the next call of any of these four.
    const Recording& picture(const Look& look);
    /// The shape as a finger finds it: hotspots are solid, and what taps pass through is gone.
    const Recording& touchable(display::ShapeId shape);
    display::Rect pictureBounds(const Look& look);
    display::Rect touchableBounds(display::ShapeId shape);

private:
    struct Shape;

    const Recording& recording(const Look& look, bool forTaps);

    Survey& survey_;
    std::vector<Shape> shapes_;
    std::unordered_map<std::string, display::ShapeId> ids_;
    LruCache<std::string, Recording> recordings_;
};

}  // namespace drawing
