#include "levels/level6/apples.h"
#include "levels/level6/flags.h"
#include "levels/level6/level6.h"

namespace levels::level6 {

// The apples go into the tray by rules of their own: see apples.cpp.
std::vector<Rule> rules() {
    return {
        {.item = scoop, .view = "s4", .then = showFrame("bowl_mc", 2)},
        {.item = fridgeHandle, .view = "s2", .then = showFrame("fridge_mc.door_mc", 2)},
        {.item = doorKey, .view = "s21", .then = {hideBack(), showFrame("door_mc", 2)}},
    };
}

std::vector<Panel> panels() {
    return {
        {.item = lunchBox,
         .clip = "panel1_mc",
         .close = "close1",
         .onClose = when(lunchBoxOpen, iconFrame(lunchBox, 2)),
         .usedUp = found(lunchBoxApple)},
        {.item = recipeCard, .clip = "panel2_mc", .close = "close2"},
    };
}

}  // namespace levels::level6
