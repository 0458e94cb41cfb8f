/*
 * Says what a carried item does to its target, and how the items that can be looked at in a panel
 * behave. The rules for the three drawers just show frame 2 and leave the flag to the runs in
 * parts(), while loafCut and notepadRubbed are set by the rules themselves.
 */
#include "levels/level5/flags.h"
#include "levels/level5/level5.h"

namespace levels::level5 {

// In the order of a straight play.
std::vector<Rule> rules() {
    // clang-format off
    return {
        {.item = drawerHandle, .target = "drw3",
         .then = showFrame("drw3", 2)},
        {.item = brassKey, .target = "drw4.hit",
         .then = showFrame("drw4", 2)},
        {.item = breadKnife, .target = "panel2_mc.obj8", .sets = loafCut,
         .then = showFrame("panel2_mc.obj8", 2)},
        {.item = silverKey, .target = "drw6.hit",
         .then = showFrame("drw6", 2)},
        {.item = pencil, .target = "panel1_mc.obj5", .sets = notepadRubbed,
         .then = showFrame("panel1_mc.obj5", 2)},
        {.item = doorKey, .target = "door_mc.hit",
         .then = {hideBack(), showFrame("door_mc", 2)}},
    };
    // clang-format on
}

// The notepad and the loaf are targets of rules(), so their panels make them usable on opening.
// The loaf is used up once silverKey is taken; the notepad and the coaster are consumed by the
// locks they help to solve.
std::vector<Panel> panels() {
    return {
        // Any tap on the notepad puts the glows out, though a miss keeps the selection.
        {.item = notepad,
         .clip = "panel1_mc",
         .close = "close1",
         .onOpen = {useTarget("panel1_mc.obj5"), onPress("panel1_mc.obj5", clearGlows())},
         .onClose = when(notepadRubbed, iconFrame(notepad, 2))},
        {.item = loaf,
         .clip = "panel2_mc",
         .close = "close2",
         .onOpen = useTarget("panel2_mc.obj8"),
         .onClose = when(loafCut, iconFrame(loaf, 6)),
         .usedUp = taken(silverKey)},
        {.item = coaster,
         .clip = "panel3_mc",
         .close = "close3",
         .onClose = when(coasterTurned, iconFrame(coaster, 2))},
    };
}

}  // namespace levels::level5
