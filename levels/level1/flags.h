/*
 * Names the items and flags that tie the tables of level 1 together. Parts, locks and rules set a
 * flag as something happens; gates and poses read it, so a change made in one view shows in the
 * others. plan() declares these names by prefix and count.
 */
#pragma once

#include "levels/common/flags.h"

namespace levels::level1 {

inline constexpr Item battery{1}, carvingBoard{2}, lockedBox{3}, smallKey{4}, stoveKnob{5},
    iceCube{6}, carvingKnife{7}, pencil{8}, paper{9}, fryingPan{10}, thawedKey{11},
    roastChicken{12}, book{13}, fridgeHandle{14}, doorKey{15};

inline constexpr Flag boxDrawerOpen{"a1"};
inline constexpr Flag boxUnlocked{"a2"};
inline constexpr Flag appleMoved{"a3"};
inline constexpr Flag clockRunning{"a4"};
inline constexpr Flag freezerOpen{"a6"};
inline constexpr Flag handleFitted{"a7"};
inline constexpr Flag plateMoved{"a8"};
inline constexpr Flag paperDrawerOpen{"a9"};
// Set both by the pencil's drawer and by the rubbed paper; it is the gate of boxLock().
inline constexpr Flag pencilDrawerOpen{"a10"};
inline constexpr Flag cupboardOpen{"a12"};
inline constexpr Flag ovenOpen{"a13"};
inline constexpr Flag stoveLit{"a14"};
inline constexpr Flag panOnStove{"a15"};
inline constexpr Flag iceThawed{"a16"};
inline constexpr Flag chickenOnBoard{"a18"};
inline constexpr Flag boardLaid{"a19"};
inline constexpr Flag bookDrawerOpen{"a20"};
inline constexpr Flag bookRead{"a21"};
inline constexpr Flag tilesSolved{"a22"};
inline constexpr Flag tilesOpen{"a23"};
inline constexpr Flag fridgeOpen{"a24"};
inline constexpr Flag chickenCarved{"a25"};
inline constexpr Flag keyInDoor{"a26"};
// Set by the display that offers stoveKnob, not by boxLock().
inline constexpr Flag boxOpen{"prv"};

/// Set by the use rule of that number.
constexpr Flag used(int rule) {
    // The number is not a place in rules(): used(9) stands there before used(7).
    return Flag{"h", rule};
}
// These three have names because drawerLock() or the plan's onEntry reads them too.
inline constexpr Flag batteryFitted = used(1), iceInPan = used(6), knifeUsed = used(11);

}  // namespace levels::level1
