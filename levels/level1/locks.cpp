#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level1/flags.h"
#include "levels/level1/level1.h"

namespace levels::level1 {
namespace {

// What a wall tile shows, from frame 1: an arrow that asks for a turn, and then the pictures.
enum class Tile { arrow, cup, fish, pear, spoon };
using enum Tile;

}  // namespace

// The clock reads 6:12.
Script drawerLock() {
    return WheelLock{
        .wheels = {"no_mc.n1_mc", "no_mc.n2_mc", "no_mc.n3_mc"},
        .target = digits("612"),
        .gate = batteryFitted,
        .onSolved = {set(paperDrawerOpen), showFrame("no_mc", 2)},
    };
}

// The rubbing shows shapes of 4, 8 and 6 corners.
Script boxLock() {
    return WheelLock{
        .wheels = numbered("panel1.numm.n", 3),
        .target = digits("486"),
        .gate = pencilDrawerOpen,
        .onSolved = after(200ms, {set(boxUnlocked), showFrame("panel1.numm", 2)}),
    };
}

// The book shows cup, spoon, pear and fish.
Script tileLock() {
    return WheelLock{
        .wheels = {"wall_mc.f1_mc", "wall_mc.f2_mc", "wall_mc.f3_mc", "wall_mc.f4_mc"},
        .states = 5,
        .target = faces({cup, spoon, pear, fish}),
        .gate = bookRead,
        .onSolved = {set(tilesSolved), hide("wall_mc.f2_mc"), hide("wall_mc.f4_mc"),
                     show("tiles_mc"), playFrom("tiles_mc", 2)},
    };
}

}  // namespace levels::level1
