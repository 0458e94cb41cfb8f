#pragma once

#include "levels/common/flags.h"

namespace levels::level3 {

// ----- Items

/// The twelve eggs of the hunt are items 1 to 12. The way out needs none of them.
inline constexpr int eggsToFind = 12;
constexpr Item paintedEgg(int number) {
    return {number};
}
inline constexpr Item basket{65};

inline constexpr Item dialCard{13}, calendarLeaf{14}, inkCard{15}, bill{16}, tuneCard{17},
    starCard{18}, timeCard{19}, castleCard{20}, alphabetCard{21}, ladybirdCard{22}, eggCard{23};

// The glowing eggs.
inline constexpr Item wavyEgg{24}, starryEgg{25}, ringedEgg{26}, chequeredEgg{27};

inline constexpr Item heartBalloon{30}, starBalloon{31}, cloudBalloon{32}, fishBalloon{33},
    butterflyBalloon{34}, bellBalloon{35};

// Each twist egg holds the limp balloon of its colour, which the pump blows up.
inline constexpr Item pump{29}, redBalloon{41}, blueBalloon{42}, greenBalloon{43},
    yellowBalloon{44}, yellowTwistEgg{51}, redTwistEgg{52}, blueTwistEgg{53}, greenTwistEgg{54};

inline constexpr Item flowerPot{59}, seeds{61}, emptyCup{57}, cupOfWater{62}, plantFood{55},
    carrot{45};

inline constexpr Item mixingBowl{28}, butter{40}, milk{39}, sugar{37}, flour{38}, cocoa{48},
    bakingPowder{36}, mould{47}, ladle{46}, filledMould{60}, bakedRabbit{64};

inline constexpr Item fridgeKey{50}, coin{58}, mallet{56}, doorKey{49};

// ----- What has been done

constexpr Flag used(int step) {
    return Flag{"use", step};
}
constexpr Flag inBasket(Item egg) {
    return used(egg.id);
}
inline constexpr Flag cupUnderTap = used(13), tapRunning = used(14), cupFilled = used(15);
inline constexpr Flag rabbitAwake = used(16), rabbitFed = used(17), rabbitTapped{"radvar"};
inline constexpr Flag fridgeOpen = used(18);
inline constexpr Flag wavyEggSet = used(19), starryEggSet = used(20), ringedEggSet = used(21),
                      chequeredEggSet = used(22), glowBoxOpen{"radvar1"};
inline constexpr Flag pedalPushed{"padvar"}, coinInHen = used(23), henHasLaid = used(24);
inline constexpr Flag heartTied = used(25), starTied = used(26), cloudTied = used(27),
                      fishTied = used(28), butterflyTied = used(29), bellTied = used(30);
inline constexpr Flag chocolateCracked = used(31);
/// The pump's balloons are 1 to 4, from the left.
constexpr Flag blownUp(int balloon) {
    return used(31 + balloon);
}
inline constexpr Flag sown = used(36), watered = used(37), carrotGrown = used(38);
inline constexpr Flag bowlPlaced{"mixvar"},
    butterIn = used(39), milkIn = used(40), sugarIn = used(41), flourIn = used(42),
    cocoaIn = used(43), batterReady = used(44), mouldFilled = used(45), mouldLaid = used(46);
inline constexpr Flag ovenOpened{"hpvar1"}, ovenShutAgain{"hpvar2"},
    mouldInOven = used(47), baking{"hpvar3"}, baked{"hpvar4"};
inline constexpr Flag rabbitInRecess = used(48), doorUnlocked = used(49);

// ----- What has been opened. The flags of the code locks are in locks.h.

constexpr Flag opened(int number) {
    return Flag{"open", number};
}
inline constexpr Flag chinaCupboardOpen = opened(1), bowlCupboardOpen = opened(2),
                      starSideOpen = opened(5), inkSideOpen = opened(9),
                      dresserLeftOpen = opened(10), dresserRightOpen = opened(11);
inline constexpr Flag starSideShutAgain{"clo3"}, dresserRightShutAgain{"clo5"};
inline constexpr Flag clockSet = opened(28), pairsFound = opened(30), coinDropped = opened(35),
                      tilesSolved = opened(36);
inline constexpr Flag seedRibbonGone{"thf8"};
inline constexpr Flag yellowEggOpen = opened(37), redEggOpen = opened(38), blueEggOpen = opened(40),
                      greenEggOpen = opened(41);
/// The dial's turns are 1 to 4.
constexpr Flag dialled(int turn) {
    return opened(30 + turn);
}

// ----- Clues that have been seen

inline constexpr Flag samplerSeen{"cluvar1"}, sweetsSeen{"cluvar2"}, mugsSeen{"cluvar3"},
    friezeSeen{"cluvar4"}, knobsSeen{"cluvar5"}, flowersSeen = opened(46);

/// The clue cards have panels 1 to 11, in the order of their numbers.
constexpr int panelOf(Item card) {
    return card.id - dialCard.id + 1;
}
constexpr Flag read(Item card) {
    return Flag{"psv", panelOf(card)};
}

// ----- What has left the strip without being used on anything

/// Each clue that goes when its lock opens has a number. See locks.h for the others.
constexpr Flag spent(int number) {
    return Flag{"freevar", number};
}
inline constexpr Flag timeCardSpent = spent(8);

}  // namespace levels::level3
