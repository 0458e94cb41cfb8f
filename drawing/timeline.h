#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "display/art.h"
#include "drawing/frames.h"
#include "drawing/piece.h"

namespace drawing {

class Shapes;

/// Collects what one symbol shows on which frames, back to front.
class Timeline {
public:
    /// `length` is the symbol's `data-length`, if it has one.
    explicit Timeline(std::optional<int> length) : length_(length) {}

    /// The frames that the element's own `data-frames` and `data-label` allow it. Each label takes
    /// the next frame. Throws AssetError.
    Frames claim(const Element& element);

    void add(const Frames& frames, Piece piece);
    void add(const Frames& frames, display::Placement child);

    [[nodiscard]] int frameCount() const { return length_.value_or(highestNamed_); }
    /// The frame with that number or label, if there is one.
    [[nodiscard]] std::optional<int> frame(std::string_view name) const;
    /// The plain drawing on a frame.
    [[nodiscard]] Run drawingOn(int frame) const;

    /// Gives the symbol its frames, labels and placements; each run becomes a shape.
    void moveInto(display::Symbol& symbol, Shapes& shapes) &&;

private:
    struct Entry {
        Frames frames;
        std::variant<Run, display::Placement> content;
    };

    Frames noted(const Frames& frames, const Element& element);

    std::optional<int> length_;
    int highestNamed_ = 1;
    decltype(display::Symbol::labels) labels_;
    std::vector<Entry> entries_;
};

}  // namespace drawing
