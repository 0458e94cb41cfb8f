#include "levels/common/tile_swap.h"
#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level6/flags.h"
#include "levels/level6/level6.h"

namespace levels::level6 {
namespace {

// What the wheels and the tiles show, from frame 1.

/// The level's own digit wheel, which starts on a dash.
constexpr Wheel dashedDigits{"-0123456789"};
enum class Utensil { whisk, ladle, spatula };
using enum Utensil;
/// A carrot, by where it points.
enum class Carrot { up, right, down, left };
using enum Carrot;
/// The pieces of a picture in nine tiles. The owl's tiles have them in reading order; the cat's
/// run each row from right to left.
enum class Piece { topLeft, top, topRight, left, middle, right, bottomLeft, bottom, bottomRight };
constexpr Wheel owlTile{Piece::topLeft,    Piece::top,    Piece::topRight,
                        Piece::left,       Piece::middle, Piece::right,
                        Piece::bottomLeft, Piece::bottom, Piece::bottomRight};
constexpr Wheel catTile{Piece::topRight,    Piece::top,    Piece::topLeft,
                        Piece::right,       Piece::middle, Piece::left,
                        Piece::bottomRight, Piece::bottom, Piece::bottomLeft};
/// Each tile in its place, in reading order.
consteval Answer<9> whole(const Wheel<Piece, 9>& tile) {
    return faces(tile, {Piece::topLeft, Piece::top, Piece::topRight, Piece::left, Piece::middle,
                        Piece::right, Piece::bottomLeft, Piece::bottom, Piece::bottomRight});
}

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
        picturePuzzle("lev4_puz1", whole(owlTile), owlDrawerOpen, "s5"),
        picturePuzzle("lev4_puz3", whole(catTile), cupboardOpen, "s7"),

        // The jars give moon 9, heart 8, star 9, diamond 7.
        WheelWidget{.symbol = "lev4_puz2",
                    .family = runningCounter(),
                    .states = 11,
                    .target = faces(dashedDigits, "9897"),
                    .gate = jarsSeen,
                    .sets = jarDrawerOpen,
                    .outcome = goTo("s12")},

        // The back of the jug has 8, 2 and 4 drops.
        WheelWidget{.symbol = "lev4_puz4",
                    .family = runningCounter(),
                    .states = 11,
                    .target = faces(dashedDigits, "824"),
                    .gate = jugTurned,
                    .sets = jugDrawerOpen,
                    .outcome = goTo("s12")},

        // On the rail hang whisk, ladle and spatula.
        WheelWidget{.symbol = "lev4_puz5",
                    .family = runningCounter(),
                    .states = 3,
                    .target = faces({whisk, ladle, spatula}),
                    .gate = railSeen,
                    .sets = railDrawerOpen,
                    .outcome = goTo("s16")},

        // The card's carrots point up, down, down, right, left and up.
        WheelWidget{.symbol = "lev4_puz6",
                    .family = runningCounter(),
                    .states = 4,
                    .target = faces({up, down, down, right, left, up}),
                    .gate = taken(recipeCard),
                    .sets = carrotDrawerOpen,
                    .outcome = {consume(recipeCard), goTo("s19")}},
    };
}

}  // namespace levels::level6
