#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>

#include "drawing/svg_file.h"

namespace drawing {

/// What is found in an element, its descendants and whatever they <use>.
struct Traits {
    bool timeline = false;  ///< Clips, frames, labels or stills.
    bool text = false;
    bool opacity = false;
    bool pointerEvents = false;
    std::size_t elements = 0;

    Traits& operator+=(const Traits& more);
};

/// Whether the element's own attributes make it a clip.
bool marksClip(const Element& element);

/// Follows every reference once, so that later walks meet none that dangles or goes round.
class Survey {
public:
    /// Throws AssetError.
    Traits of(const Element& element);
    /// The same, for an element that of() has reached before.
    [[nodiscard]] Traits known(const Element& element) const;

private:
    Traits explore(const Element& element);
    Traits followReferences(const Element& element);

    // An entry is empty while its element is being explored.
    std::unordered_map<const void*, std::optional<Traits>> known_;
};

}  // namespace drawing
