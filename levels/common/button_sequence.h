#pragma once

#include <vector>

#include "levels/common/plan.h"

namespace levels {

/// A keypad that opens when some of its buttons are pressed in order. A pressed button lights up
/// (frame 2). Any press out of turn starts the order over, and a moment later all go dark. As a
/// script it arms the buttons, which then stay armed.
struct ButtonSequence {
    Paths buttons;
    std::vector<int> order;  ///< Buttons count from 1.
    Flag entered;            ///< Set by the order's last press, whatever the gate says.
    Condition gate;
    Script onSolved;

    operator Script() const;
};

}  // namespace levels
