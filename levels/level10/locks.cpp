#include <utility>

#include "levels/common/colour_record.h"
#include "levels/common/rotation_tiles.h"
#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level10/flags.h"
#include "levels/level10/level10.h"

namespace levels::level10 {
namespace {

constexpr int pictures = 4;  // On a wheel that has no digits.

// What the picture wheels show, from frame 1.
enum class Syrup { half, full, quarter, threeQuarters };
using enum Syrup;
enum class Sweet { pretzel, biscuit, doughnut, lolly };
using enum Sweet;
enum class Poultry { drumstick, hen, wing, feather };
using enum Poultry;
enum class Egg { striped, dotted, zigzag, plain };
using enum Egg;

/// Asks for its advert at the solving tap, and not after the outcome.
WheelFamily withEarlyAdvert(WheelFamily family) {
    std::swap(family.onSolved, family.afterOutcome);
    return family;
}

}  // namespace

// In the order of a straight play.
std::vector<Part> locks() {
    const WheelFamily family = gatedCounter();
    const Paths tiles = numbered("z", 9);
    // clang-format off
    return {
        // The napkins, in the order in which they were unfolded.
        WheelWidget{.symbol = "puzzled9", .family = family, .states = pictures, .wheels = 3,
                    .gate = onRecordedColours(numbered("z", 3)), .sets = colourCupboardOpen,
                    .outcome = {consume(redNapkin), consume(yellowNapkin),
                                discard(orangeNapkin, napkinsSpent), goTo("s6")}},
        // The syrup bottles are half full, full, a quarter and three quarters full.
        WheelWidget{.symbol = "puzzled1", .family = family, .states = pictures,
                    .target = faces({half, full, quarter, threeQuarters}),
                    .gate = bottlesSeen, .sets = poleCupboardOpen,
                    .outcome = goTo("s15")},
        // Against the coffee the jug reads 8275.
        WheelWidget{.symbol = "puzzled2", .family = family,
                    .target = digits("8275"), .gate = jugRead, .sets = padCupboardOpen,
                    .outcome = {discard(glassJug, jugSpent), goTo("s12")}},
        // The floor tiles have 5, 6, 3 and 9 pips.
        WheelWidget{.symbol = "puzzled3", .family = family,
                    .target = digits("5639"), .gate = floorMopped, .sets = tissueCupboardOpen,
                    .outcome = goTo("s20")},
        // The tissue's arrows pass lolly, doughnut, biscuit and pretzel.
        WheelWidget{.symbol = "puzzled4", .family = withEarlyAdvert(family), .states = pictures,
                    .target = faces({lolly, doughnut, biscuit, pretzel}),
                    .gate = taken(tissue), .sets = knifeCupboardOpen,
                    .outcome = {discard(tissue, tissueSpent), goTo("s23")}},
        // By their stitches, the cloth has drumstick, hen and wing.
        WheelWidget{.symbol = "puzzled5", .family = family, .states = pictures,
                    .target = faces({drumstick, hen, wing}),
                    .gate = clothUnfolded, .sets = ovenOpen,
                    .outcome = {discard(washedCloth, clothSpent), goTo("s28")}},
        // The oven's dishes hold 0, 2, 7 and 2 nuggets. Whoever knows that need not open it.
        WheelWidget{.symbol = "puzzled6", .family = family,
                    .target = digits("0272"), .gate = bottlesSeen, .sets = eggCupboardOpen,
                    .outcome = goTo("s31")},
        // From the smallest up, the eggs are striped, dotted, zigzag and plain.
        WheelWidget{.symbol = "puzzled7", .family = family, .states = pictures,
                    .target = faces({striped, dotted, zigzag, plain}),
                    .gate = eggDrawerOpen, .sets = boxCupboardOpen,
                    .outcome = goTo("s34")},
        // The ring's straight sides fit either way up. From afar it is a mere picture.
        RotationTiles{.symbol = "puzzled10", .tiles = tiles, .symmetric = {"z2", "z4", "z6", "z8"},
                      .sets = ringCupboardOpen, .outcome = {goTo("s36"), interstitial()}},
        Part{"Symbol90_4103", {{1, scatterTiles(tiles)}}},
        // The note's clocks stand at 7, 6, 9 and 2.
        WheelWidget{.symbol = "puzzled8", .family = family,
                    .target = digits("7692"), .gate = noteRead, .sets = numberBoxOpen,
                    .outcome = {discard(note, noteSpent), showFrame("/panel9_mc.numbox", 3)}},
    };
    // clang-format on
}

}  // namespace levels::level10
