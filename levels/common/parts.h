#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/common/plan.h"

// The common kinds of scene part. Each turns into a Part, so a level lists them side by side, with
// plain Parts for whatever is one of a kind.
namespace levels {

/// A container whose open frame offers items.
struct ItemDisplay {
    std::string symbol;
    int frame = 2;
    Flag sets;
    std::vector<Item> offers;
    Script then;

    operator Part() const;
};

/// The same thing seen from another view: it shows the items until they are taken, and offers none.
struct DisplayCopy {
    std::string symbol;
    int frame = 2;
    Flag sets;
    std::vector<Item> shows;
    Script then;

    operator Part() const;
};

/// Reaching one frame sets one flag.
struct StateMarker {
    std::string symbol;
    int frame = 2;
    Flag sets;

    operator Part() const;
};

/// A door, lid or drawer that its own control opens, from frame 1 to frame 2.
struct OpenerDoor {
    std::string symbol;
    Path opener;
    std::vector<Flag> sets;  ///< Set by the opener.
    std::vector<Item> offers;
    Script whenOpen;

    operator Part() const;
};

/// A container whose control leads to its lock's view. The level opens it, to frame 2.
struct LockedContainer {
    std::string symbol;
    Path control;
    std::string lockView;
    std::vector<Item> offers;
    Script whenOpen;

    operator Part() const;
};

/// Frames that follow each other by themselves, from `first` until `last` holds.
struct Run {
    int first = 2;
    int last = 0;
    Duration delay{};
    bool busy = false;  ///< The busy cover is shown on `first` and hidden on `last`.
};

/// The time from one frame of a level's runs to the next.
struct Pace {
    Duration beat;

    /// A use rule sends its target to frame 2, and from there it runs by itself.
    [[nodiscard]] constexpr Run runTo(int last) const { return {2, last, beat}; }
    /// A run during which the player can only watch.
    [[nodiscard]] constexpr Run busyRun(int first, int last) const {
        return {first, last, beat, true};
    }
};

/// An appliance that waits at stations for the player, and runs from one to the next.
struct StagedDevice {
    std::string symbol;
    std::vector<Run> runs;
    std::map<int, Script> frames;  ///< Each runs after what `runs` do on that frame.

    operator Part() const;
};

/// One run, whose last frame sets a flag and offers items.
struct TimedAnimation {
    std::string symbol;
    Run run;
    Flag sets;
    std::vector<Item> offers;
    Script then;

    operator Part() const;
};

/// An animation that plays by itself shortly after it is built, with the back button hidden.
struct PlayedAnimation {
    std::string symbol;
    Duration startDelay{};
    int last = 0;
    Flag sets;
    std::vector<Item> offers;

    operator Part() const;
};

/// A clip that carries use targets on its first frame.
struct UseTargetHolder {
    std::string symbol;
    Paths targets;

    operator Part() const;
};

}  // namespace levels
