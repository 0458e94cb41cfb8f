/*
 * Names the items and progress flags of the level, with the tray's hollows worked out from their
 * number instead of being listed.
 */
#pragma once

#include "levels/common/flags.h"

namespace levels::level6 {

inline constexpr Item fridgeHandle{1}, lunchBox{2}, scoop{3}, appleStack{4}, recipeCard{5},
    doorKey{6};

inline constexpr Flag lunchBoxOpen{"ph1"};
inline constexpr Flag cupLifted{"ph2"};
inline constexpr Flag fridgeOpen{"ph3"};
inline constexpr Flag bowlEmptied{"ph4"};
inline constexpr Flag owlDrawerOpen{"ph5"};
inline constexpr Flag ovenOpen{"ph6"};
inline constexpr Flag jarsSeen{"ph7"};
inline constexpr Flag jugTurned{"ph8"};
inline constexpr Flag jarDrawerOpen{"ph9"};
inline constexpr Flag jugDrawerOpen{"ph10"};
inline constexpr Flag railSeen{"ph11"};
inline constexpr Flag railDrawerOpen{"ph12"};
inline constexpr Flag trayFull{"ph22"};
inline constexpr Flag carrotDrawerOpen{"ph23"};
inline constexpr Flag cupboardOpen{"ph30"};

/// The tray's hollow of that number, from 1 to 9, holds an apple.
constexpr Flag hollowFilled(int hollow) {
    // Hollow 1 is ph13 and hollow 9 is ph21, which fills the gap between railDrawerOpen and
    // trayFull; another flag numbered in that range would clash.
    return Flag{"ph", 12 + hollow};
}

}  // namespace levels::level6
