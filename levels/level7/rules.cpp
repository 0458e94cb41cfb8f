/*
 * Ties items to the targets that accept them, with the frame change that starts the result, and
 * lists the two examine panels.
 */
#include "levels/level7/flags.h"
#include "levels/level7/level7.h"

namespace levels::level7 {
namespace {

// One path is both target and clip: weigh(banana, "s1") takes the banana on s1 and shows its frame
// 2.
Rule weigh(Item fruit, const Path& scale) {
    return {.item = fruit, .target = scale, .then = showFrame(scale, 2)};
}

}  // namespace

std::vector<Rule> rules() {
    return {
        {.item = hammer, .target = "crack_mc", .then = {hideBack(), showFrame("crack_mc", 2)}},
        {.item = smallKey, .target = "top_mc", .then = showFrame("fridge_mc.top_mc", 2)},
        weigh(banana, "s1"),
        weigh(pineapple, "s2"),
        weigh(grapes, "s3"),
        weigh(pear, "s4"),
        {.item = doorKey, .target = "door_mc.hit", .then = {hideBack(), showFrame("door_mc", 2)}},
    };
}

// The paper's icon changes on closing only if paperUnfolded is set by then.
std::vector<Panel> panels() {
    return {
        {.item = paper,
         .clip = "panel1_mc",
         .close = "close1",
         .onClose = when(paperUnfolded, iconFrame(paper, 2))},
        {.item = drinksCard, .clip = "panel2_mc", .close = "close2"},
    };
}

}  // namespace levels::level7
