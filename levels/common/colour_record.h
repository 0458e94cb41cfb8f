#pragma once

#include <string>

#include "levels/common/plan.h"

// A code that the player makes: the order in which some coloured clues were first pressed. A colour
// is known by the frame on which a wheel or a swatch shows it.
namespace levels {

/// A clue whose button opens it, to frame 2, and the first time adds its colour to the record.
struct SequenceRecorder {
    std::string symbol;
    Path button;
    Flag sets;      ///< Set by the button.
    Flag recorded;  ///< Set once the colour is in the record.
    int colour = 0;
    std::string place;  ///< The counter that keeps the colour's place in the order, from 1.

    operator Part() const;
};

/// A clip whose frame 2 shows a colour's place as a number.
struct OrderReadout {
    std::string symbol;
    Path textField;
    std::string place;  ///< The recorder's counter.

    operator Part() const;
};

/// Sends the swatches to the colours recorded so far, in order.
Script showRecordedColours(Paths swatches);
/// There is a recorded colour for each of the wheels, and each shows its own.
Condition onRecordedColours(Paths wheels);

}  // namespace levels
