/*
 * Decides what an item does when it is used and what its examine panel does when opened or closed.
 * A rule matches an item with a target, a view or both, sets its flag and moves a clip to another
 * frame. The parts take over from there: the knob puts "own" on frame 2, where stove() sets
 * stoveLit and waits for the pan. Frame numbers here must therefore agree with those in the parts.
 */
#include "levels/level1/flags.h"
#include "levels/level1/level1.h"

namespace levels::level1 {
namespace {

/// The icon looks open, or marked, once the thing in the panel does.
Script mirror(Item item, Path content) {
    // Tested when the script runs, which is as the panel closes. The pencil rule puts
    // panel2.paper_mc on frame 2, but the paper's icon follows only on closing.
    return when(onFrame(std::move(content), 2), iconFrame(item, 2));
}

}  // namespace

// In the order of a straight play.
std::vector<Rule> rules() {
    // clang-format off
    return {
        {.item = battery, .view = "page2", .sets = batteryFitted,
         .then = showFrame("clock_mc", 2)},
        {.item = pencil, .target = "paper", .sets = used(2),
         .then = showFrame("panel2.paper_mc", 2)},
        {.item = smallKey, .view = "page11", .sets = used(3),
         .then = showFrame("cupboard", 2)},
        {.item = stoveKnob, .target = "stov", .view = "page3", .sets = used(4),
         .then = showFrame("own", 2)},
        {.item = fryingPan, .target = "stove", .view = "page3", .sets = used(5),
         .then = showFrame("own", 3)},
        {.item = iceCube, .target = "pan_mc", .view = "page3", .sets = iceInPan,
         .then = showFrame("own", 4)},
        {.item = thawedKey, .target = "draw2_mc", .view = "page11", .sets = used(9),
         .then = showFrame("draw2_mc", 2)},
        {.item = fridgeHandle, .target = "dhands_mc", .view = "page9", .sets = used(10),
         .then = showFrame("refre", 3)},
        {.item = carvingBoard, .target = "meetplates_mc", .view = "page5", .sets = used(7),
         .then = {setAlpha("meetplates_mc", 1), showFrame("meetplates_mc", 2)}},
        {.item = roastChicken, .target = "cuttingplate", .view = "page5", .sets = used(8),
         .then = showFrame("meetplates_mc", 3)},
        {.item = carvingKnife, .target = "chiken", .view = "page5", .sets = knifeUsed,
         .then = showFrame("meetplates_mc", 4)},
        {.item = doorKey, .target = "door", .view = "page10", .sets = used(12),
         .then = {showFrame("fdoor_mc", 2), interstitial()}},
    };
    // clang-format on
}

// The box's lock is armed at each opening until boxOpen is set. Closing the box before that turns
// its three wheels back to frame 1, so a half-entered code is lost; closing it afterwards marks
// the icon instead.
std::vector<Panel> panels() {
    // The book's icon is hidden here only when its panel closes with tilesSolved set.
    return {
        {.item = lockedBox,
         .clip = "panel1",
         .close = "close1",
         .onOpen = when(!boxOpen, boxLock()),
         .onClose = when(boxOpen, iconFrame(lockedBox, 2),
                         showFrames(numbered("panel1.numm.n", 3), {1, 1, 1}))},
        {.item = paper,
         .clip = "panel2",
         .close = "close2",
         .onClose = mirror(paper, "panel2.paper_mc")},
        {.item = book,
         .clip = "panel3",
         .close = "close3",
         .onClose = {mirror(book, "panel3.book_mc"), when(tilesSolved, hideIcon(book))}},
    };
}

}  // namespace levels::level1
