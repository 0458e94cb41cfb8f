#pragma once

#include <string>
#include <vector>

#include "levels/common/plan.h"

namespace levels {

/// The box behind a code lock. The level opens it, to frame 2, where it offers its items. Once it
/// has been opened with nothing left in it, the player may work its lid.
struct LiddedCloseUp {
    struct LidButton {
        Path name;
        int standsOn = 2;
        int shows = 3;
    };

    std::string symbol;
    std::vector<Item> offers;
    Path hotspot;  ///< Leads to the lock's own view, and is hidden on opening.
    Flag emptied;
    std::vector<LidButton> lid;
    Script whenShut;
    Script whenEmptied;  ///< Runs on opening, if `emptied` is set.

    operator Part() const;
};

}  // namespace levels
