#include "levels/common/button_sequence.h"
#include "levels/common/tile_swap.h"
#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level8/flags.h"
#include "levels/level8/level8.h"

namespace levels::level8 {
namespace {

// What the wheels show, from frame 1.

/// A cup, by the mark that it is filled to.
constexpr Wheel cupWheel{1, 2, 3, 4, 5};
enum class Shape { circle, square, triangle, star };
using enum Shape;
enum class Vegetable { carrot, tomato, mushroom, pepper };
using enum Vegetable;

WheelFamily turningAtOnce() {
    WheelFamily family = explicitTest();
    family.startDelay = 0ms;
    return family;
}

// The pancake bears five bars of 2, 5, 4, 1 and 3 marks.
Part cupLock() {
    return WheelWidget{.symbol = "cuppuz",
                       .family = turningAtOnce(),
                       .states = 5,
                       .target = faces(cupWheel, {2, 5, 4, 1, 3}),
                       .gate = taken(pancake) && pancakeMarked,
                       .sets = cupDrawerOpen,
                       .outcome = {discard(pancake, pancakeSpent), goTo("zoom7")}};
}

// The note shows kettle, mug, pot and whisk; the plate beside the keypad gives their places.
Part keypad() {
    const Script open = {set(keypadSolved), discard(note, noteSpent), goTo("zoom10")};
    const Script lock = ButtonSequence{.buttons = numbered("g", 9),
                                       .order = {5, 8, 9, 4},
                                       .entered = keypadEntered,
                                       .gate = noteRead,
                                       .onSolved = {after(600ms, open), interstitial()}};
    return {"redpuz", {{1, after(0ms, lock)}}};
}

// Under the bun are a triangle, a star, a square and a circle.
Part shapeLock() {
    return WheelWidget{.symbol = "shapepuz",
                       .family = explicitTest(),
                       .states = 4,
                       .target = faces({triangle, star, square, circle}),
                       .gate = burgerDressed,
                       .sets = shapeDrawerOpen,
                       .outcome = {discard(hotBurger, burgerSpent), goTo("zoom16")}};
}

// The pan holds one tomato, two carrots, three peppers and four mushrooms.
Part vegetableLock() {
    return WheelWidget{.symbol = "vegpuz",
                       .family = turningAtOnce(),
                       .states = 4,
                       .target = faces({tomato, carrot, pepper, mushroom}),
                       .gate = vegetablesFried,
                       .sets = stoveDrawerOpen,
                       .outcome = goTo("zoom22")};
}

// The rolled picture shows the tiles in order. Three other views have a `door`, but an outcome
// that comes after the player has left moves none of them: those views pose their own.
Part tileLock() {
    const Paths tiles = numbered("g", 16);
    const std::vector<int> reversed{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    const Script open = {set(tilesSolved), discard(picture, pictureSpent), showFrame("/door", 2)};
    const Script lock = TileSwap{.tiles = tiles,
                                 .start = reversed,
                                 .target = {reversed.rbegin(), reversed.rend()},
                                 .gate = pictureUnrolled,
                                 .testsFirstPick = true,
                                 .onSolved = {after(300ms, open), rewardedVideo()}};
    // Dealt at once as well, so that the view never opens on sixteen of the same tile.
    return {"changepuz", {{1, {showFrames(tiles, reversed), after(0ms, lock)}}}};
}

}  // namespace

std::vector<Part> locks() {
    return {cupLock(), keypad(), shapeLock(), vegetableLock(), tileLock()};
}

}  // namespace levels::level8
