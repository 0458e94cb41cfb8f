#include "levels/common/tile_swap.h"
#include "levels/common/wheel_lock.h"
#include "levels/level6/flags.h"
#include "levels/level6/level6.h"

namespace levels::level6 {
namespace {

/// A picture in nine tiles, with a finished copy beside it.
Part picturePuzzle(std::string symbol, std::vector<int> target, Flag sets, std::string view) {
    const Script swap = TileSwap{
        .tiles = numbered("s", 9),
        .start = {9, 1, 8, 2, 4, 7, 3, 5, 6},
        .target = std::move(target),
        .onSolved = {interstitial(), after(100ms, {set(sets), goTo(std::move(view))})},
    };
    return {std::move(symbol), {{1, swap}}};
}

}  // namespace

std::vector<Part> locks() {
    return {
        // The owl, and the cat in the teacup.
        picturePuzzle("lev4_puz1", {1, 2, 3, 4, 5, 6, 7, 8, 9}, owlDrawerOpen, "s5"),
        picturePuzzle("lev4_puz3", {3, 2, 1, 6, 5, 4, 9, 8, 7}, cupboardOpen, "s7"),

        // The jars give moon 9, heart 8, star 9, diamond 7. A digit wheel starts on a dash, so it
        // shows its frame less two.
        WheelWidget{.symbol = "lev4_puz2",
                    .family = runningCounter(),
                    .states = 11,
                    .target = {11, 10, 11, 9},
                    .gate = jarsSeen,
                    .sets = jarDrawerOpen,
                    .outcome = goTo("s12")},

        // The back of the jug has 8, 2 and 4 drops.
        WheelWidget{.symbol = "lev4_puz4",
                    .family = runningCounter(),
                    .states = 11,
                    .target = {10, 4, 6},
                    .gate = jugTurned,
                    .sets = jugDrawerOpen,
                    .outcome = goTo("s12")},

        // On the rail hang whisk, ladle and spatula.
        WheelWidget{.symbol = "lev4_puz5",
                    .family = runningCounter(),
                    .states = 3,
                    .target = {1, 2, 3},
                    .gate = railSeen,
                    .sets = railDrawerOpen,
                    .outcome = goTo("s16")},

        // The card's carrots point up, down, down, right, left and up.
        WheelWidget{.symbol = "lev4_puz6",
                    .family = runningCounter(),
                    .states = 4,
                    .target = {1, 3, 3, 2, 4, 1},
                    .gate = taken(recipeCard),
                    .sets = carrotDrawerOpen,
                    .outcome = {consume(recipeCard), goTo("s19")}},
    };
}

}  // namespace levels::level6
