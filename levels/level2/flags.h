#pragma once

#include <array>

#include "levels/common/flags.h"

namespace levels::level2 {

inline constexpr Item kettle{1}, tapHandle{2}, fridgeHandle{3}, doorKey{4}, firstBattery{5},
    secondBattery{6}, smallKey{7}, emptyJug{8}, iceBlock{9}, deadRemote{10}, matches{19},
    fullJug{20}, remote{21}, exitKey{22}, hotMug{23}, boilingKettle{44}, emptyMug{45};
inline constexpr Item roundTile{11}, squareTile{12}, triangleTile{13}, starTile{14}, heartTile{15},
    diamondTile{16}, crossTile{17}, moonTile{18};
/// Has an icon, but lies nowhere.
inline constexpr Item spareItem{24};

/// Something that opens. `shown` follows `open` each time its room is entered. A door that the
/// room itself opens is posed by `open` everywhere, since the player may step from the room
/// straight into a close-up of it; what only a close-up opens may go by either.
struct Door {
    Flag open;
    Flag shown;
};
constexpr Door door(int number) {
    return {Flag{"open", number}, Flag{"shopen", number}};
}
inline constexpr Door potCupboard = door(1), tileCupboard = door(2), cupCupboard = door(3),
                      plateCupboard = door(4), glassCupboard = door(5), codeCupboard = door(6),
                      handleCupboard = door(7), fruitMachine = door(8), jugCupboard = door(10);

// The kitchen
inline constexpr Flag tapMended{"use1"};
inline constexpr Flag jugInSink{"use2"};
inline constexpr Flag tapTurnedOn{"classvar"};
inline constexpr Flag tapTurnedOff{"classvar2"};
inline constexpr Flag fridgeOpen{"use3"};
inline constexpr Flag kitchenDoorOpen{"use4"};
inline constexpr Flag kettleCupboardOpen{"use7"};
inline constexpr Flag kettleOnStove{"use8"};
inline constexpr Flag stoveLit{"use19"};
inline constexpr Flag kettleBoiled{"stbvar2"};
inline constexpr Flag fruitMachinePaid{"shownextsh"};
inline constexpr Flag handleCupboardSeenOpen{"shownextsh2"};
inline constexpr Flag triangleShownGone{"shopen13"};

// The dining room
inline constexpr Door batteryCupboard{Flag{"opensec5"}, Flag{"secrsh5"}};
inline constexpr Door till{Flag{"opensec6"}, Flag{"secrsh6"}};
inline constexpr Flag firstBatteryFitted{"use9"};
inline constexpr Flag secondBatteryFitted{"use10"};
inline constexpr Flag televisionOn{"use12"};
inline constexpr Flag drawerUnlocked{"opensec10"};
inline constexpr Flag drawerPushedShut{"numdoor"};
inline constexpr Flag sideboardOpen{"topc"};
inline constexpr Flag safeUncovered{"topccc"};
inline constexpr Flag safeUnlocked{"opensec2"};
inline constexpr Flag safeSeenEmpty{"boxth"};
inline constexpr Flag exitOpen{"use22"};

// Clues that have been seen
inline constexpr Flag potsSeen{"shnc1"}, cupsSeen{"shnc2"}, platesSeen{"shnc3"},
    glassesSeen{"shnc4"};
inline constexpr Flag pineappleSeen{"shc1"}, pearsSeen{"shc2"}, lemonsSeen{"shc3"},
    bananasSeen{"shc4"}, applesSeen{"shc5"}, strawberriesSeen{"shc6"};
inline constexpr Flag channelSeen{"tvvar"};

/// A tile, the name of its hollow in the lid of the tile box, and the flag that says it is there.
struct Hollow {
    Item tile;
    const char* name;
    Flag filled;
};
inline constexpr std::array hollows{
    Hollow{roundTile, "hit11", Flag{"use11"}},    Hollow{squareTile, "hit12", Flag{"use122"}},
    Hollow{triangleTile, "hit13", Flag{"use13"}}, Hollow{starTile, "hit14", Flag{"use14"}},
    Hollow{heartTile, "hit15", Flag{"use15"}},    Hollow{diamondTile, "hit16", Flag{"use16"}},
    Hollow{crossTile, "hit17", Flag{"use17"}},    Hollow{moonTile, "hit18", Flag{"use18"}},
};

}  // namespace levels::level2
