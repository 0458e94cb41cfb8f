#include "levels/common/wheel_lock.h"
#include "levels/level9/flags.h"
#include "levels/level9/level9.h"

namespace levels::level9 {

// A digit wheel shows its frame less one.
std::vector<Part> locks() {
    WheelFamily withVideo = explicitTest();
    withVideo.onSolved = rewardedVideo();

    return {
        // The fried slices stand in a row: leaf, diamond, ring, star.
        WheelWidget{.symbol = "colorpuz",
                    .family = withVideo,
                    .states = 4,
                    .target = {3, 4, 1, 2},
                    .gate = slicesServed,
                    .sets = sliceDrawerOpen,
                    .outcome = goTo("zoom3")},

        // The note says 8549, in mirror writing.
        WheelWidget{.symbol = "fridgepuz",
                    .family = explicitTest(),
                    .target = {9, 6, 5, 10},
                    .gate = noteRead,
                    .sets = fridgeOpen,
                    .outcome = {discard(note, noteSpent), goTo("zoom7")}},

        // 3 sardines, 1 pineapple ring, 7 olives and 8 pieces of omelette.
        WheelWidget{
            .symbol = "draw2sol",
            .family = explicitTest(),
            .target = {4, 2, 8, 9},
            .gate = allOf({sardinesSeen, pineappleSeen, olivesSeen, omeletteCut}),
            .sets = tinDrawerOpen,
            .outcome = {discard(sardineTin, sardinesSpent), discard(pineappleTin, pineappleSpent),
                        discard(oliveTin, olivesSpent), goTo("zoom11")}},

        // On the noodles lie 2 prawns, 1 wedge of lime, 4 chillies and 3 mushrooms.
        WheelWidget{.symbol = "panpuz",
                    .family = explicitTest(),
                    .target = {3, 2, 5, 4},
                    .gate = noodlesServed,
                    .sets = microwaveOpen,
                    .outcome = goTo("zoom14")},

        // The four steamers hold 6, 6, 3 and 5 dumplings.
        WheelWidget{.symbol = "pinkdrawpuz",
                    .family = explicitTest(),
                    .target = {7, 7, 4, 6},
                    .gate = dumplingsSeen,
                    .sets = pinkDrawerOpen,
                    .outcome = {discard(dumplingTray, dumplingsSpent), goTo("zoom17")}},

        // Each square shows the topping that the pizza has there. The art keeps this lock behind
        // the shutter, so the pizza alone does not open the door.
        WheelWidget{.symbol = "pizzapuz",
                    .family = explicitTest(),
                    .states = 9,
                    .target = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                    .gate = pizzaSeen,
                    .sets = doorOpen,
                    .outcome = {discard(pizzaBox, pizzaSpent), goTo("zoom19")}},
    };
}

}  // namespace levels::level9
