#include "levels/common/memory_pairs.h"
#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level7/flags.h"
#include "levels/level7/level7.h"

namespace levels::level7 {
namespace {

// The pictures on the wheels, from frame 1.
enum class Cutlery { fork, spoon, knife };
using enum Cutlery;
enum class Shape { circle, square, triangle };
using enum Shape;
enum class Glass { empty, halfFull, full };
using enum Glass;

}  // namespace

std::vector<Part> locks() {
    return {
        MemoryPairs{
            .symbol = "lev5_puz2",
            .pairs = {{1, 14}, {2, 12}, {3, 16}, {4, 5}, {6, 11}, {7, 10}, {8, 13}, {9, 15}},
            .sets = pairsBoxOpen,
            .outcome = showFrame(itsParent, 2)},

        // The cup spills heaps of 4, 8 and 6 sugar cubes.
        WheelWidget{.symbol = "lev5_puz1",
                    .family = runningCounter(),
                    .target = digits("486"),
                    .gate = cupTipped,
                    .sets = cupDrawerOpen,
                    .outcome = goTo("s8")},

        // The paper shows knife, fork and spoon.
        WheelWidget{.symbol = "lev5_puz6",
                    .family = runningCounter(),
                    .states = 3,
                    .target = faces({knife, fork, spoon}),
                    .gate = paperUnfolded,
                    .sets = tableDrawerOpen,
                    .outcome = {consume(paper), goTo("s17")}},

        // The back of the plate shows triangle, circle and square.
        WheelWidget{.symbol = "lev5_puz3",
                    .family = runningCounter(),
                    .states = 3,
                    .target = faces({triangle, circle, square}),
                    .gate = plateTurned,
                    .sets = ovenDrawerOpen,
                    .outcome = goTo("s6")},

        // The recipe takes 5 eggs, 3 onions, 7 peas and 4 carrots.
        WheelWidget{.symbol = "lev5_puz4",
                    .family = runningCounter(),
                    .target = digits("5374"),
                    .gate = cookbookOpen,
                    .sets = bookDrawerOpen,
                    .outcome = goTo("s15")},

        // The card's glasses are full, half full and empty.
        WheelWidget{.symbol = "lev5_puz5",
                    .family = runningCounter(),
                    .states = 3,
                    .target = faces({full, halfFull, empty}),
                    .gate = drinksCardRead,
                    .sets = drinksBoxOpen,
                    .outcome = {consume(drinksCard), goTo("s13")}},

        // The scales read 3, 7, 9 and 5.
        WheelWidget{.symbol = "lev5_puz7",
                    .family = runningCounter(),
                    .target = digits("3795"),
                    .gate = allOf({bananaWeighed, pineappleWeighed, grapesWeighed, pearWeighed}),
                    .sets = fruitDrawerOpen,
                    .outcome = goTo("s8")},
    };
}

}  // namespace levels::level7
