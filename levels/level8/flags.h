/*
 * Gives names to the level's item numbers and to the flags through which its rules, parts, locks
 * and views communicate. Use rules, parts and locks set the flags; views and gates read them. The
 * numbers must stay distinct within a prefix, because two names for one flag would share their
 * state.
 */
#pragma once

#include "levels/common/flags.h"

namespace levels::level8 {

// The numbers run from 1 to 26 without a gap, matching items(26) in plan().
inline constexpr Item butter{1}, lighter{2}, spoon{3}, bowl{4}, smallKey{5}, flour{6}, batter{7},
    pancake{8}, tin{9}, note{10}, screwdriver{11}, crank{12}, frozenBurger{13}, ketchup{14},
    hotBurger{15}, knife{16}, basket{17}, apple{18}, peach{19}, lemon{20}, applePip{21},
    peachStone{22}, lemonPip{23}, vegetables{24}, picture{25}, doorKey{26};

// Set by the use rules
inline constexpr Flag leftBurnerLit{"use1"};
inline constexpr Flag butterInPan{"use2"};
inline constexpr Flag spoonInBowl{"use3"};
inline constexpr Flag keyDrawerOpen{"use4"};
inline constexpr Flag flourInBowl{"use5"};
inline constexpr Flag screwedDrawerOpen{"use6"};
inline constexpr Flag burgerHeated{"use7"};
inline constexpr Flag ketchupOnBurger{"use8"};
// The knife is used up when these three are all set, in whichever order the cuts were made.
inline constexpr Flag appleCut{"use9"}, peachCut{"use10"}, lemonCut{"use11"};
// The lemon comes before the peach here, unlike in the cut flags.
inline constexpr Flag applePlanted{"use12"}, lemonPlanted{"use13"}, peachPlanted{"use14"};
inline constexpr Flag batterInPan{"use15"};
inline constexpr Flag rightBurnerLit{"use16"};
inline constexpr Flag vegetablesInPan{"use17"};
inline constexpr Flag crankFitted{"use18"};
inline constexpr Flag keyInDoor{"use19"};

// The stove
inline constexpr Flag readyForBatter{"open2"};
inline constexpr Flag leftPanDone{"open3"};
inline constexpr Flag leftPanMoved{"pan1"};
inline constexpr Flag rightPanMoved{"pan2"};
inline constexpr Flag rightPanPressed{"gap2"};

// Each lock's clue, and the lock
inline constexpr Flag pancakeMarked{"open6"}, cupDrawerOpen{"fr18"};  // Marked from the start.
// The keypad sets keypadSolved 600ms after the right order is entered, not at once.
inline constexpr Flag noteRead{"open8"}, keypadEntered{"open10"}, keypadSolved{"open9"};
inline constexpr Flag burgerDressed{"open13"}, shapeDrawerOpen{"open14"};
inline constexpr Flag vegetablesFried{"open20"}, stoveDrawerOpen{"open21"};
inline constexpr Flag pictureUnrolled{"open22"}, tilesSolved{"open23"};

// Set at the end of the heater's run, whereas keypadSolved only starts it.
inline constexpr Flag heaterOpen{"open11"};
inline constexpr Flag crankTurned{"gap1"};
inline constexpr Flag doorUnlocked{"open25"};

// What happens only once
inline constexpr Flag pancakeSpent{"fr11"}, burgerSpent{"fr12"}, noteSpent{"fr13"},
    pictureSpent{"fr14"}, knifeSpent{"fr15"}, lighterSpent{"fr16"};
// Latches for pickUpExtras(), which tests its conditions again on later pickups.
inline constexpr Flag bowlLifted{"onevar2"}, pancakeLifted{"onevar3"}, keyFishedOut{"onevar4"},
    doorKeyLifted{"onevar5"};

/// Set when closing the panel of that number uses up its item.
constexpr Flag panelSpent(int panel) {
    // Panels 1 to 10 take fr1 to fr10. An eleventh would collide with pancakeSpent.
    return Flag{"fr", panel};
}

}  // namespace levels::level8
