#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level9/flags.h"
#include "levels/level9/level9.h"

namespace levels::level9 {
namespace {

// What the picture wheels show, from frame 1.
enum class Slice { ring, star, leaf, diamond };
/// A square of the pizza, by its topping. Frame n is the pizza's nth square, in reading order.
enum class Topping { salami, mushroom, leaf, prawn, egg, olive, sardine, chilli, pineapple };
using enum Topping;

}  // namespace

std::vector<Part> locks() {
    WheelFamily withVideo = explicitTest();
    withVideo.onSolved = rewardedVideo();

    return {
        // The fried slices stand in a row: leaf, diamond, ring, star.
        WheelWidget{.symbol = "colorpuz",
                    .family = withVideo,
                    .states = 4,
                    .target = faces({Slice::leaf, Slice::diamond, Slice::ring, Slice::star}),
                    .gate = slicesServed,
                    .sets = sliceDrawerOpen,
                    .outcome = goTo("zoom3")},

        // The note says 8549, in mirror writing.
        WheelWidget{.symbol = "fridgepuz",
                    .family = explicitTest(),
                    .target = digits("8549"),
                    .gate = noteRead,
                    .sets = fridgeOpen,
                    .outcome = {discard(note, noteSpent), goTo("zoom7")}},

        // 3 sardines, 1 pineapple ring, 7 olives and 8 pieces of omelette.
        WheelWidget{
            .symbol = "draw2sol",
            .family = explicitTest(),
            .target = digits("3178"),
            .gate = allOf({sardinesSeen, pineappleSeen, olivesSeen, omeletteCut}),
            .sets = tinDrawerOpen,
            .outcome = {discard(sardineTin, sardinesSpent), discard(pineappleTin, pineappleSpent),
                        discard(oliveTin, olivesSpent), goTo("zoom11")}},

        // On the noodles lie 2 prawns, 1 wedge of lime, 4 chillies and 3 mushrooms.
        WheelWidget{.symbol = "panpuz",
                    .family = explicitTest(),
                    .target = digits("2143"),
                    .gate = noodlesServed,
                    .sets = microwaveOpen,
                    .outcome = goTo("zoom14")},

        // The four steamers hold 6, 6, 3 and 5 dumplings.
        WheelWidget{.symbol = "pinkdrawpuz",
                    .family = explicitTest(),
                    .target = digits("6635"),
                    .gate = dumplingsSeen,
                    .sets = pinkDrawerOpen,
                    .outcome = {discard(dumplingTray, dumplingsSpent), goTo("zoom17")}},

        // Each square shows the topping that the pizza has there. The art keeps this lock behind
        // the shutter, so the pizza alone does not open the door.
        WheelWidget{.symbol = "pizzapuz",
                    .family = explicitTest(),
                    .states = 9,
                    .target = faces(
                        {salami, mushroom, leaf, prawn, egg, olive, sardine, chilli, pineapple}),
                    .gate = pizzaSeen,
                    .sets = doorOpen,
                    .outcome = {discard(pizzaBox, pizzaSpent), goTo("zoom19")}},
    };
}

}  // namespace levels::level9
