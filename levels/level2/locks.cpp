#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level2/flags.h"
#include "levels/level2/level2.h"

namespace levels::level2 {
namespace {

/// The fruit machine's reels, from frame 1.
enum class Fruit { pineapple, strawberry, pear, apple, banana, lemon };
using enum Fruit;

/// The drawer's own wheels, which show 1 on frame 1.
constexpr Wheel drawerWheel{"1234567890"};

/// One pineapple, two pears, three lemons, four bananas, five apples and six strawberries, and
/// under its reels the machine has one to six dots.
std::vector<int> fruitCode() {
    return faces({pineapple, pear, lemon, banana, apple, strawberry});
}

/// The television shows 743.
std::vector<int> drawerCode() {
    return faces(drawerWheel, "743");
}

}  // namespace

// There are 4 pots, 5 cups, 8 plates and 9 glasses.
Script crockeryLock() {
    return WheelLock{
        .wheels = numbered("mcnum", 4),
        .face = "nn2",
        .target = digits("4589"),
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
        .target = digits("9763"),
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
