#pragma once

#include "display/clip.h"
#include "drawing/surface.h"

namespace drawing {

/// A glow on a screen with so many pixels to the stage unit.
class Halo {
public:
    Halo(const display::Glow& glow, double scaleX, double scaleY);

    /// The box, with as much around it as light from inside it reaches.
    [[nodiscard]] Box around(const Box& box) const;
    /// Turns an A8 image of an outline into one of how bright its halo is.
    void spread(const Surface& outline) const;

private:
    display::Glow glow_;
    float width_;  // Of the blur's box, in pixels.
    float height_;
};

}  // namespace drawing
