#include "levels/common/wheel_lock.h"
#include "levels/level5/flags.h"
#include "levels/level5/level5.h"

namespace levels::level5 {
namespace {

// The clock has its sun at 3, its moon at 6 and its cloud at 9. A digit wheel shows its frame less
// one.
Part skyLock() {
    return WheelWidget{
        .symbol = "lev3_puz1",
        .family = runningCounter(),
        .target = {4, 7, 10},
        .gate = clockSeen,
        .sets = skyDrawerOpen,
        .outcome = goTo("s2"),
    };
}

// The hooks with one, two and three dots hold fork, knife and spoon: each wheel's last picture.
Part canteenLock() {
    return WheelWidget{
        .symbol = "lev3_puz2",
        .family = runningCounter(),
        .states = 3,
        .target = {3, 3, 3},
        .gate = hooksSeen,
        .sets = canteenOpen,
        .outcome = showFrame("s4", 2),
    };
}

// The bowl holds one pear, two apples and three bananas.
Part fruitLock() {
    return WheelWidget{
        .symbol = "lev3_puz3",
        .family = runningCounter(),
        .states = 5,
        .target = {2, 3, 4},
        .gate = fruitSeen,
        .sets = fruitCaseOpen,
        .outcome = showFrame(itsParent, 5),
    };
}

// Under the coaster a circle holds a square, which holds a triangle.
Part clocheLock() {
    Part cloche = WheelWidget{
        .symbol = "lev3_puz4",
        .family = runningCounter(),
        .states = 5,
        .target = {2, 3, 4},
        .gate = coasterTurned,
        .sets = clocheOpen,
        .outcome = {consume(coaster), showFrame(itself, 2)},
    };
    cloche.frames[2] = offer(pencil);
    return cloche;
}

// The rubbing shows 7182 over an arrow that points left.
Part codeLock() {
    return WheelWidget{
        .symbol = "lev3_puz5",
        .family = runningCounter(),
        .target = {3, 9, 2, 8},
        .gate = notepadRubbed,
        .sets = codeDrawerOpen,
        .outcome = {consume(notepad), goTo("s13")},
    };
}

}  // namespace

std::vector<Part> locks() {
    return {canteenLock(), fruitLock(), skyLock(), clocheLock(), codeLock()};
}

}  // namespace levels::level5
