#include "levels/common/parts.h"
#include "levels/level8/flags.h"
#include "levels/level8/level8.h"

// What the examine panels hold. Each thing keeps its item's icon looking like itself.
namespace levels::level8 {
namespace {

/// Stirring brings up the key; with flour, more stirring makes the batter.
Part mixingBowl() {
    return StagedDevice{.symbol = "nl_k_copy_3734",
                        .runs = {pace.busyRun(3, 5), pace.busyRun(8, 10)},
                        .frames = {{2, {leadsTo("ac", 3), iconFrame(bowl, 2)}},
                                   {5, {offer(smallKey), iconFrame(bowl, 5)}},
                                   {6, {useTarget("hitstobj5"), iconFrame(bowl, 6)}},
                                   {7, {leadsTo("ad10", 8), iconFrame(bowl, 7)}},
                                   {10, {offer(batter), iconFrame(bowl, 10)}}}};
}

Part ringPullTin() {
    return StagedDevice{.symbol = "bjhlkhjcopy_3744",
                        .runs = {Pace{300ms}.busyRun(2, 4)},
                        .frames = {{1, leadsTo("ae", 2)}, {4, {iconFrame(tin, 4), offer(note)}}}};
}

/// Once it has its ketchup, the bun lifts for half a second at a time. That is short for four
/// shapes, so they soak through it.
Part burger() {
    return StagedDevice{
        .symbol = "hgjghkcopy_3751",
        .runs = {pace.busyRun(2, 4)},
        .frames = {{4, {leadsTo("bc2", 5), set(burgerDressed), iconFrame(hotBurger, 4)}},
                   {5, after(500ms, {showFrame(itself, 4), show("soaked")})}}};
}

/// The knife comes back after the cut, unless that was its last.
Part fruit(std::string symbol, Item whole, Item seed) {
    return TimedAnimation{.symbol = std::move(symbol),
                          .run = pace.busyRun(2, 3),
                          .offers = {seed},
                          .then = {iconFrame(whole, 3), showIcon(knife)}};
}

/// The door's tiles wait under frost for the picture, which may be unrolled in front of them.
Script thawTiles() {
    return when(inView("bg1") || inView("zoom25") || inView("zoom26"), hide("/frost"));
}

}  // namespace

std::vector<Part> panelParts() {
    // clang-format off
    return {
        UseTargetHolder{.symbol = "jkjhkjcopy_3733", .targets = {"bowl.hitstobj3"}},
        mixingBowl(),

        StateMarker{.symbol = "gjhjkhcopy_3741", .frame = 1, .sets = pancakeMarked},
        StateMarker{.symbol = "hjhcopy4_3742", .frame = 1, .sets = pancakeMarked},

        ringPullTin(),
        OpenerDoor{.symbol = "n_m_copy2_3748", .opener = "af",
                   .whenOpen = {iconFrame(note, 2), set(noteRead)}},

        UseTargetHolder{.symbol = "hjjkjcopy_3750", .targets = {"burger.hitstobj8"}},
        burger(),

        OpenerDoor{.symbol = "dfgd_3863", .opener = "ar", .offers = {apple, peach, lemon},
                   .whenOpen = iconFrame(basket, 2)},
        UseTargetHolder{.symbol = "hjkjhjhkcopy_3769", .targets = {"apple.hitstobj9"}},
        fruit("jhklkjcopy2_3770", apple, applePip),
        UseTargetHolder{.symbol = "hjh_3773", .targets = {"fruit2.hitstobj10"}},
        fruit("jklkj_3774", peach, peachStone),
        UseTargetHolder{.symbol = "jhkjhkjkcopy_3723", .targets = {"stobj20.hitstobj11"}},
        fruit("jhlkjcopy2_3726", lemon, lemonPip),

        OpenerDoor{.symbol = "jkljk_kljcopy_3731", .opener = "fc",
                   .whenOpen = {iconFrame(picture, 2), set(pictureUnrolled), thawTiles()}},
    };
    // clang-format on
}

}  // namespace levels::level8
