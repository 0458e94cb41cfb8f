/*
 * Names the items and flags that the tables of level 10 share. Much of the level runs in a chain:
 * pressing or seeing a clue sets a flag that gates a lock, the lock sets the flag of its cupboard,
 * and a spent clue is discarded with a flag of its own. plan() declares the names by prefix and
 * count, or singly.
 */
#pragma once

#include "levels/common/flags.h"

namespace levels::level10 {

// The numbers run from 1 to the 21 that plan() passes to items(). The cloth has two, since the
// basin takes the filthy one and offers the washed one.
inline constexpr Item jarOpener{1}, smallKey{2}, redNapkin{3}, yellowNapkin{4}, orangeNapkin{5},
    mopHead{6}, glassJug{7}, coffee{8}, kettle{9}, mopPad{10}, pole{11}, mop{12}, tissueBox{13},
    knife{14}, filthyCloth{15}, washedCloth{16}, numberBox{17}, doorKey{18}, tissue{19},
    tapedBox{20}, note{21};

// Set by using an item.
inline constexpr Flag keyDrawerOpen{"use1"};
inline constexpr Flag padFitted{"use2"};
inline constexpr Flag poleFitted{"use3"};
inline constexpr Flag floorMopped{"use4"};
inline constexpr Flag jarOpen{"use5"};
inline constexpr Flag waterPoured{"use6"};
inline constexpr Flag coffeeBrewed{"use7"};
inline constexpr Flag tapeCut{"use8"};
inline constexpr Flag clothWashed{"use9"};
inline constexpr Flag doorUnlocked{"use10"};

// Set by pressing or seeing something.
inline constexpr Flag redUnfolded{"ph1"};
inline constexpr Flag yellowUnfolded{"ph2"};
inline constexpr Flag orangeUnfolded{"ph3"};
inline constexpr Flag napkinDrawerOpen{"ph4"};
inline constexpr Flag glovesMoved{"ph5"};
// Gates two locks, that of the pole's cupboard and that of the egg cupboard.
inline constexpr Flag bottlesSeen{"ph6"};
inline constexpr Flag eggDrawerOpen{"ph8"};
inline constexpr Flag jugRead{"ph10"};
inline constexpr Flag tissueBoxOpen{"ph11"};
inline constexpr Flag tissuePulled{"ph12"};
inline constexpr Flag tissueRead{"ph13"};
// Set as the box turns to the frame with its lock. The wheels there still wait for noteRead.
inline constexpr Flag boxLockSeen{"ph14"};
inline constexpr Flag noteRead{"ph15"};
inline constexpr Flag tapRunning{"ph16"};
inline constexpr Flag clothUnfolded{"ph17"};
inline constexpr Flag doorOpen{"ph18"};

// Set by solving a lock.
inline constexpr Flag poleCupboardOpen{"openlevel"};
inline constexpr Flag padCupboardOpen{"opensweaper"};
inline constexpr Flag tissueCupboardOpen{"opentissue"};
inline constexpr Flag knifeCupboardOpen{"opensnacks"};
inline constexpr Flag ovenOpen{"openchicken"};
// Go by the constant and not the string: "opennumber" belongs to the egg cupboard, "openegg" to
// the one with the box, and "openkey" to the box itself.
inline constexpr Flag eggCupboardOpen{"opennumber"};
inline constexpr Flag boxCupboardOpen{"openegg"};
inline constexpr Flag numberBoxOpen{"openkey"};
// Its lock has no fixed target; the recorded order of the napkins decides.
inline constexpr Flag colourCupboardOpen{"opencolors"};
// Set by the rotation tiles, which have no gate, unlike the wheel locks.
inline constexpr Flag ringCupboardOpen{"openring"};

// Set as a lock takes the items that told its code off the strip.
inline constexpr Flag tissueSpent{"fr1"}, napkinsSpent{"fr2"}, jugSpent{"fr3"}, noteSpent{"fr4"},
    clothSpent{"fr5"};

// Set as a napkin takes its place in the colour order.
inline constexpr Flag redRecorded{"arrbool1"}, yellowRecorded{"arrbool2"},
    orangeRecorded{"arrbool3"};

}  // namespace levels::level10
