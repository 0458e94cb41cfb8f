/*
 * Ties the level's symbols to the apples and items they hold, and the door's run to the end view.
 * Apples pass through offerApple(), which adds them to the shared stack.
 */
#include "levels/common/parts.h"

#include "levels/level6/apples.h"
#include "levels/level6/flags.h"
#include "levels/level6/level6.h"

namespace levels::level6 {
namespace {

constexpr Pace pace{300ms};

// An Apple is not an Item, so it can't go in the display's offers and is attached as a script
// instead.
Part appleDisplay(std::string symbol, Apple apple) {
    return ItemDisplay{.symbol = std::move(symbol), .then = offerApple(apple)};
}

}  // namespace

// The fridge's run ends at frame 3 and the bowl's at 4, the frames that fridge() and bowl() in
// views.cpp show for the same flags. The plain apple displays set no opening flag, as that comes
// from the locks or from a press in the views.
std::vector<Part> parts() {
    return {
        // The nine apples
        TimedAnimation{.symbol = "ngcbhd_1484",
                       .run = pace.runTo(3),
                       .sets = fridgeOpen,
                       .then = offerApple(fridgeApple)},
        TimedAnimation{.symbol = "hghgsd_1517",
                       .run = pace.runTo(4),
                       .sets = bowlEmptied,
                       .then = offerApple(bowlApple)},
        appleDisplay("bfdgbs_1426", cupApple),
        appleDisplay("bfgva_1394", owlDrawerApple),
        appleDisplay("hghrd_1512", cupboardApple),
        appleDisplay("bdfgrsa_1457", ovenApple),
        appleDisplay("gjyyjt_1467", jarDrawerApple),
        appleDisplay("hjfghtd_1476", jugDrawerApple),
        OpenerDoor{.symbol = "hndfhcopy2_1579",
                   .opener = "hit",
                   .sets = {lunchBoxOpen},
                   .whenOpen = offerApple(lunchBoxApple)},

        // The dresser's two drawers and its tray
        ItemDisplay{.symbol = "handle-drawer", .offers = {fridgeHandle}},
        ItemDisplay{.symbol = "hghsdr_1451", .offers = {doorKey}},
        ItemDisplay{.symbol = "hgghghdf_1530", .offers = {recipeCard}},

        // The door
        TimedAnimation{.symbol = "gdfgrew_1611", .run = pace.runTo(3), .then = goTo("end")},
    };
}

}  // namespace levels::level6
