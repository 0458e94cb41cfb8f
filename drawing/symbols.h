#pragma once

#include <string>
#include <unordered_map>

#include "display/art.h"
#include "drawing/piece.h"
#include "drawing/timeline.h"

namespace drawing {

class Shapes;
class Survey;

/// Makes symbols of elements, as docs/assets.md describes, and keeps them.
class Symbols {
public:
    Symbols(Survey& survey, Shapes& shapes) : survey_(survey), shapes_(shapes) {}

    /// Throws AssetError.
    const display::Symbol& of(const Element& element);

private:
    /// Where a walk through a symbol's elements has got to.
    struct Walk {
        Timeline& timeline;
        Frames frames;
        Setting setting;
        bool still = false;  ///< Within a `data-still`, where clips are plain drawing.

        [[nodiscard]] Walk with(Setting inner) const {
            return {timeline, frames, std::move(inner), still};
        }
    };

    const display::Symbol& build(const Element& element, const display::Matrix& transform,
                                 Paint paint);
    void addBody(const Element& element, const Walk& walk);
    void addContent(const Element& element, const Walk& walk);
    void addElement(const Element& element, Walk walk);
    void addClip(const Element& element, const Walk& walk);
    void addStill(const Element& element, std::string_view frame, const Walk& walk);

    Survey& survey_;
    Shapes& shapes_;
    std::unordered_map<std::string, display::Symbol> built_;
};

}  // namespace drawing
