#pragma once

#include <string>

#include "levels/common/plan.h"

namespace levels {

/// A cupboard that the level opens, to frame 2, where it offers its item.
struct CupboardInterior {
    std::string symbol;
    Item offers;
    Path opener;         ///< A hotspot that would lie over the item, hidden on opening; or none.
    Path closeButton;    ///< Shows frame 1 again; or none.
    Condition closable;  ///< Asked as the cupboard opens, and not again.
    Script onClose;
    Script whenShut;

    operator Part() const;
};

}  // namespace levels
