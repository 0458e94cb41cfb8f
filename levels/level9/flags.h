#pragma once

#include "levels/common/flags.h"

namespace levels::level9 {

inline constexpr Item lighter{1}, stoveOil{2}, counterOil{3}, vegetables{4}, noodles{5},
    sardineTin{6}, pineappleTin{7}, oliveTin{8}, toppings{9}, scoop{10}, riceJar{11}, note{12},
    eggs{13}, cheese{14}, dumplingTray{15}, ovenGlove{16}, crank{17}, soySauce{18}, pizzaBox{19};

// The stove, in the order of cooking
inline constexpr Flag firstBurnerLit{"use2"};
inline constexpr Flag vegetablesInPan{"use3"};
inline constexpr Flag slicesServed{"open24"};
inline constexpr Flag secondBurnerLit{"use4"};
inline constexpr Flag omelettePanOiled{"use5"};
inline constexpr Flag eggsBrought{"use6"};
inline constexpr Flag eggsCracked{"open15"};
inline constexpr Flag eggsWhisked{"open16"};
inline constexpr Flag cheeseBrought{"use7"};
inline constexpr Flag cheeseGrated{"open17"};
inline constexpr Flag omeletteCut{"open18"};
inline constexpr Flag thirdBurnerLit{"use8"};
inline constexpr Flag wokOiled{"use9"};
inline constexpr Flag noodlesInWok{"use11"};
inline constexpr Flag noodlesStirred{"open19"};
inline constexpr Flag sauceBrought{"use12"};
inline constexpr Flag saucePoured{"open20"};
inline constexpr Flag toppingsAdded{"use13"};
inline constexpr Flag noodlesServed{"open21"};

// In the examine panels
inline constexpr Flag riceScooped{"use1"};
inline constexpr Flag noteRead{"open2"};
inline constexpr Flag sardinesSeen{"open4"};
inline constexpr Flag pineappleSeen{"open5"};
inline constexpr Flag olivesSeen{"open6"};
inline constexpr Flag dumplingsSeen{"open11"};
inline constexpr Flag pizzaSeen{"pan11"};

// The locks
inline constexpr Flag sliceDrawerOpen{"open1"};
inline constexpr Flag fridgeOpen{"open3"};
inline constexpr Flag tinDrawerOpen{"open7"};
inline constexpr Flag microwaveOpen{"open10"};
inline constexpr Flag pinkDrawerOpen{"open12"};
inline constexpr Flag shutterRaised{"use10"};
inline constexpr Flag doorOpen{"open30"};

// Set as a lock, or the stove, takes an item that has served off the strip
inline constexpr Flag noteSpent{"fr11"}, sardinesSpent{"fr12"}, pineappleSpent{"fr13"},
    olivesSpent{"fr14"}, dumplingsSpent{"fr16"}, lighterSpent{"fr17"}, pizzaSpent{"fr18"};

/// Set when closing the panel of that number uses up its item.
constexpr Flag panelSpent(int panel) {
    return Flag{"fr", panel};
}

}  // namespace levels::level9
