#pragma once

#include <optional>
#include <string>

#include "display/clip.h"
#include "display/geometry.h"

// Where a finger can press a clip.
namespace playtest {

/// The side of the square that a fingertip needs.
inline constexpr int fingerSize = 44;
/// The advert banner may lie over this part of the stage.
inline constexpr display::Rect bannerArea{276, 630, 728, 90};

/// The part of the stage outside which no press reaches the clip.
display::Rect tapBounds(const display::Clip& clip);

/// The centre of a finger's square, clear of the banner, in which every press reaches the clip.
/// A square in which no handler of a child comes first is preferred.
std::optional<display::Point> findTapSpot(const display::Clip& clip);

/// A quick check that a spot found earlier is still the clip's own: it tries only the square's
/// centre and corners.
bool stillTapSpot(const display::Clip& clip, display::Point spot);

/// Says what keeps a finger from a clip that has no spot.
std::string whyNoTapSpot(const display::Clip& clip);

}  // namespace playtest
