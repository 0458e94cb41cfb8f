/*
 * Names the items and flags that the tables of level 4 share.
 */
#pragma once

#include "levels/common/flags.h"

namespace levels::level4 {

// The numbers run from 1 to 14 without a gap, to match items(14) in plan(); a new item must raise
// that count.
inline constexpr Item stripedCup{1}, dottedCup{2}, checkedCup{3}, doorKey{4}, sugarPot{5},
    tinOpener{6}, tin{7}, menu{8}, envelope{9}, brassKey{10}, silverKey{11}, photograph{12},
    napkin{13}, cloth{14};

// The flags ph1 to ph17 are declared in plan() as a prefix and a count, so a further one must
// raise the 17 there.
inline constexpr Flag pictureDusted{"ph1"};
inline constexpr Flag cupboardOpen{"ph2"};
inline constexpr Flag jarsSeen{"ph3"};
inline constexpr Flag tinDrawerOpen{"ph4"};
inline constexpr Flag silverDrawerOpen{"ph5"};
inline constexpr Flag stripedCupLaid{"ph6"};
inline constexpr Flag dottedCupLaid{"ph7"};
inline constexpr Flag checkedCupLaid{"ph8"};
inline constexpr Flag chairOpen{"ph9"};
inline constexpr Flag envelopeDrawerOpen{"ph10"};
inline constexpr Flag brassDrawerOpen{"ph11"};
inline constexpr Flag boxOpen{"ph12"};
inline constexpr Flag photographSeen{"ph13"};
inline constexpr Flag sugarPotOpen{"ph14"};
inline constexpr Flag tinOpen{"ph15"};
inline constexpr Flag menuRead{"ph16"};
inline constexpr Flag envelopeOpen{"ph17"};
inline constexpr Flag photographSpent{"hv"};

}  // namespace levels::level4
