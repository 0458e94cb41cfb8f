#pragma once

#include <optional>

#include "display/geometry.h"

union SDL_Event;

namespace platform {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// Something that the player or the desktop did to the window.
struct Input {
    enum class Kind { Press, Release, Move, BackKey, FocusGained, FocusLost, Exposed, Close };

    Kind kind;
    display::Point point;  ///< On the stage, for the pointer's kinds.

    bool operator==(const Input&) const = default;
};

/// What an event means to the game, if anything. `window` is in the desktop's units, as the
/// event's position is; on a high-density screen those are not pixels.
std::optional<Input> translate(const SDL_Event& event, Size window);

}  // namespace platform
