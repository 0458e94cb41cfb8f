#pragma once

#include "levels/common/plan.h"

// The apple hunt. All nine apples share one slot of the strip, whose icon counts them, and the tray
// takes them only when none is missing.
namespace levels::level6 {

/// Its number ties together its pick-up clip and its flag.
struct Apple {
    int id = 0;
};

inline constexpr int appleCount = 9;
inline constexpr Apple fridgeApple{1}, bowlApple{2}, cupApple{3}, owlDrawerApple{4},
    cupboardApple{5}, ovenApple{6}, jarDrawerApple{7}, jugDrawerApple{8}, lunchBoxApple{9};

constexpr Flag found(Apple apple) {
    return Flag{"ap", apple.id};
}

/// Lets the apple, a child of the script's clip, be taken; hides it if it has been.
Script offerApple(Apple apple);
/// Hides a mere picture of the apple, a child of `holder`, if it has been taken.
Script hideFound(Apple apple, const Path& holder);

/// Lets apples be laid in the tray's hollows.
Script trayControls();
Poses trayPoses();

}  // namespace levels::level6
