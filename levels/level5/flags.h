/*
 * Names the nine items and fifteen progress flags through which the level's locks, parts, rules
 * and views work together: one table sets a flag, and others read it as a gate or as the state to
 * draw.
 */
#pragma once

#include "levels/common/flags.h"

namespace levels::level5 {

inline constexpr Item coaster{1}, silverKey{2}, drawerHandle{3}, brassKey{4}, notepad{5}, pencil{6},
    breadKnife{7}, loaf{8}, doorKey{9};

// The ph numbers run to 15, the count that plan() gives for them.
inline constexpr Flag clockSeen{"ph1"};
inline constexpr Flag skyDrawerOpen{"ph2"};
inline constexpr Flag notepadRubbed{"ph3"};
inline constexpr Flag hooksSeen{"ph4"};
inline constexpr Flag canteenOpen{"ph5"};
inline constexpr Flag fruitSeen{"ph6"};
inline constexpr Flag handleDrawerOpen{"ph7"};
inline constexpr Flag fruitCaseOpen{"ph8"};
inline constexpr Flag brassDrawerOpen{"ph9"};
inline constexpr Flag breadDrawerOpen{"ph10"};
inline constexpr Flag silverDrawerOpen{"ph11"};
inline constexpr Flag codeDrawerOpen{"ph12"};
inline constexpr Flag clocheOpen{"ph13"};
inline constexpr Flag coasterTurned{"ph14"};
inline constexpr Flag loafCut{"ph15"};

}  // namespace levels::level5
