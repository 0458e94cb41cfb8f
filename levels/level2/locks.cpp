#include "levels/common/wheel_lock.h"
#include "levels/level2/flags.h"
#include "levels/level2/level2.h"

namespace levels::level2 {
namespace {

/// One pineapple, two pears, three lemons, four bananas, five apples and six strawberries.
std::vector<int> fruitCode() {
    return {1, 3, 6, 5, 4, 2};
}

/// The television shows 743. On these wheels alone the frame is the digit.
std::vector<int> drawerCode() {
    return {7, 4, 3};
}

}  // namespace

// There are 4 pots, 5 cups, 8 plates and 9 glasses. A digit wheel shows its frame less one.
Script crockeryLock() {
    return WheelLock{
        .wheels = numbered("mcnum", 4),
        .face = "nn2",
        .target = {5, 6, 9, 10},
        .gate = allOf({potsSeen, cupsSeen, platesSeen, glassesSeen}),
        .event = Pointer::Click,
        .onSolved = after(200ms, {set({codeCupboard.open, codeCupboard.shown}),
                                  when(inView("zs3"), goTo("zsf4"))}),
    };
}

Script fruitLock() {
    return WheelLock{
        .wheels = numbered("frcom.fr", 6),
        .states = 6,
        .target = fruitCode(),
        .gate = allOf(
            {pineappleSeen, pearsSeen, lemonsSeen, bananasSeen, applesSeen, strawberriesSeen}),
        .event = Pointer::Click,
        .onSolved = {showFrame("frcom", 2), set({fruitMachine.open, fruitMachinePaid})},
    };
}

// From the tallest down, the jars read 9763. The sideboard runs this, not the view.
Script safeLock() {
    return WheelLock{
        .wheels = numbered("opnum.nnn", 4),
        .face = "nn2",
        .target = {10, 8, 7, 4},
        .event = Pointer::Click,
        .staysArmed = true,
        .onSolved = {showFrame("opnum", 2), set(safeUnlocked)},
    };
}

Script drawerLock() {
    return WheelLock{
        .wheels = numbered("opnum1.nnn", 3),
        .face = "nn2",
        .target = drawerCode(),
        .gate = channelSeen,
        .event = Pointer::Click,
        .staysArmed = true,
        .onSolved = {showFrame("opnum1", 2), set(drawerUnlocked)},
    };
}

Condition allTilesPlaced() {
    Condition all;
    for (const Hollow& hollow : hollows) all = all && hollow.filled;
    return all;
}

Script showFruitCode(const Path& machine) {
    return showFrames(numbered(machine + ".fr", 6), fruitCode());
}

Script showDrawerCode(const Path& drawer) {
    Paths faces = numbered(drawer.empty() ? "nnn" : drawer + ".nnn", 3);
    for (Path& face : faces) face += ".nn2";
    return showFrames(faces, drawerCode());
}

}  // namespace levels::level2
