#include "levels/common/tile_swap.h"
#include "levels/common/wheel_lock.h"
#include "levels/level4/flags.h"
#include "levels/level4/level4.h"

namespace levels::level4 {
namespace {

// The picture shows 6 cherries, 1 pear and 3 lemons. A digit wheel shows its frame less one.
Part fruitLock() {
    return WheelWidget{
        .symbol = "lev2_puz1",
        .family = runningCounter(),
        .target = {7, 2, 4},
        .gate = pictureDusted,
        .sets = cupboardOpen,
        .outcome = goTo("s2"),
    };
}

// From short to tall, the jars bear a star, a triangle, a square and a heart.
Part jarLock() {
    return WheelWidget{
        .symbol = "lev2_puz2",
        .family = runningCounter(),
        .states = 5,
        .target = {4, 2, 3, 5},
        .gate = jarsSeen,
        .sets = tinDrawerOpen,
        .outcome = goTo("s5"),
    };
}

// The napkin reads 5743, in mirror writing.
Part napkinLock() {
    return WheelWidget{
        .symbol = "lev2_puz3",
        .family = runningCounter(),
        .target = {6, 8, 5, 4},
        .gate = taken(napkin),
        .sets = envelopeDrawerOpen,
        .outcome = {consume(napkin), goTo("s12")},
    };
}

// The menu's courses are soup, fish and cake. The tiles are set into the box.
Part menuTiles() {
    const Script openBox = {set(boxOpen), consume(menu), showFrame(itsParent, 2)};
    const Script tiles = TileSwap{
        .tiles = numbered("s", 3),
        .start = {1, 3, 2},
        .target = {2, 1, 3},
        .gate = menuRead,
        .onSolved = {interstitial(), after(100ms, openBox)},
    };
    return {"lev2_puz4", {{1, tiles}}};
}

}  // namespace

std::vector<Part> locks() {
    return {fruitLock(), jarLock(), napkinLock(), menuTiles()};
}

}  // namespace levels::level4
