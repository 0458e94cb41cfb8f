#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level5/flags.h"
#include "levels/level5/level5.h"

namespace levels::level5 {
namespace {

// The pictures on the wheels, from frame 1. The canteen's wheels have the same three, each in an
// order of its own, and each is named for its last.
enum class Cutlery { fork, knife, spoon };
using enum Cutlery;
constexpr Wheel forkWheel{spoon, knife, fork};
constexpr Wheel knifeWheel{fork, spoon, knife};
constexpr Wheel spoonWheel{knife, fork, spoon};
enum class Fruit { plum, pear, apple, banana, grapes };
using enum Fruit;
enum class Shape { heart, circle, square, triangle, star };
using enum Shape;

// The clock has its sun at 3, its moon at 6 and its cloud at 9.
Part skyLock() {
    return WheelWidget{
        .symbol = "lev3_puz1",
        .family = runningCounter(),
        .target = digits("369"),
        .gate = clockSeen,
        .sets = skyDrawerOpen,
        .outcome = goTo("s2"),
    };
}

// The hooks with one, two and three dots hold fork, knife and spoon.
Part canteenLock() {
    return WheelWidget{
        .symbol = "lev3_puz2",
        .family = runningCounter(),
        .states = 3,
        .target = faces({forkWheel, knifeWheel, spoonWheel}, {fork, knife, spoon}),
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
        .target = faces({pear, apple, banana}),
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
        .target = faces({circle, square, triangle}),
        .gate = coasterTurned,
        .sets = clocheOpen,
        .outcome = {consume(coaster), showFrame(itself, 2)},
    };
    cloche.frames[2] = offer(pencil);
    return cloche;
}

// The rubbing shows 7182 over an arrow that points left, so it reads 2817.
Part codeLock() {
    return WheelWidget{
        .symbol = "lev3_puz5",
        .family = runningCounter(),
        .target = digits("2817"),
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
