/*
 * Names the nine items and the progress flags of the level. The ph flags run from 1 to 17, as
 * plan() counts them, while drinksCardRead stands outside that series.
 */
#pragma once

#include "levels/common/flags.h"

namespace levels::level7 {

// The card's number is repeated in drinksCardRead, whose flag is h8, so renumbering drinksCard
// means changing that string as well.
inline constexpr Item pear{1}, banana{2}, grapes{3}, pineapple{4}, hammer{5}, paper{6}, smallKey{7},
    drinksCard{8}, doorKey{9};

inline constexpr Flag cupTipped{"ph1"};
inline constexpr Flag cupDrawerOpen{"ph2"};
inline constexpr Flag bananaWeighed{"ph3"};
inline constexpr Flag pineappleWeighed{"ph4"};
inline constexpr Flag grapesWeighed{"ph5"};
inline constexpr Flag pearWeighed{"ph6"};
inline constexpr Flag fridgeOpen{"ph7"};
inline constexpr Flag tileBroken{"ph8"};
inline constexpr Flag paperUnfolded{"ph9"};
inline constexpr Flag pairsBoxOpen{"ph10"};
inline constexpr Flag plateTurned{"ph11"};
inline constexpr Flag ovenDrawerOpen{"ph12"};
inline constexpr Flag cookbookOpen{"ph13"};
inline constexpr Flag bookDrawerOpen{"ph14"};
inline constexpr Flag drinksBoxOpen{"ph15"};
inline constexpr Flag tableDrawerOpen{"ph16"};
inline constexpr Flag fruitDrawerOpen{"ph17"};

/// The card's selection flag, which holds from the first opening of its panel.
inline constexpr Flag drinksCardRead{"h8"};

}  // namespace levels::level7
