#include "levels/common/tile_swap.h"
#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level4/flags.h"
#include "levels/level4/level4.h"

namespace levels::level4 {
namespace {

// The pictures on the wheels and the tiles, from frame 1.
enum class Shape { circle, triangle, square, star, heart };
using enum Shape;
enum class Dish { fish, soup, cake };
using enum Dish;

// The picture shows 6 cherries, 1 pear and 3 lemons.
Part fruitLock() {
    return WheelWidget{
        .symbol = "lev2_puz1",
        .family = runningCounter(),
        .target = digits("613"),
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
        .target = faces({star, triangle, square, heart}),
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
        .target = digits("5743"),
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
        .target = faces({soup, fish, cake}),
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
