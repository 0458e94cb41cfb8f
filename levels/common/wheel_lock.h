#pragma once

#include <string>
#include <vector>

#include "levels/common/plan.h"

namespace levels {

/// A combination lock. As a script it arms the wheels, so it belongs in a view's controls or on a
/// part's frame. It is tested after each turn and only then: wheels that stood on the target before
/// the gate opened must go round again.
struct WheelLock {
    Paths wheels;
    Path face;  ///< The child of each wheel that shows its state, if the wheel itself does not.
    int states = 10;
    /// A frame for each wheel, written as the faces that they show: `digits("612")`. Leave it out
    /// to let `gate` decide alone.
    std::vector<int> target;
    Condition gate;
    Pointer event = Pointer::Press;
    bool staysArmed = false;  ///< Whether the wheels still turn once it is solved.
    Script onSolved;

    operator Script() const;
};

/// What the wheel locks of a group of levels have in common.
struct WheelFamily {
    std::string wheelPrefix;
    Duration startDelay{};  ///< From being built until the wheels turn; at 0 they do at once.
    Duration outcomeDelay{};
    bool deadOnceOpen = false;  ///< Whether a lock built after it was solved stays still.
    Script onSolved;
    Script afterOutcome;
};

WheelFamily runningCounter();  ///< Levels 4 to 7.
WheelFamily explicitTest();    ///< Levels 8 and 9.
WheelFamily gatedCounter();    ///< Level 10.

/// A wheel lock that is a clip of its own, built afresh with its view. A moment after it is solved
/// it sets its flag and runs its outcome, wherever the player is by then.
struct WheelWidget {
    std::string symbol;
    WheelFamily family;
    int states = 10;
    std::vector<int> target;
    int wheels = static_cast<int>(target.size());
    Condition gate;
    Flag sets;
    Script outcome;

    operator Part() const;
};

}  // namespace levels
