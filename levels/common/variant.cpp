/*
 * Fills in the settings by which groups of levels differ, one function for each group. A field not
 * named here keeps its default from the struct, so changing a default there reaches every group
 * that leaves it out. Designated initializers must follow the order in which the struct declares
 * its fields. The strip and the views read these values through the level's plan.
 */
#include "levels/common/variant.h"

namespace levels::variants {

using Motion = Variant::Panels::Motion;

// The slots are "block1" to "block15", by the default capacity. As arrowsStayInCloseUps is set,
// entering a close-up leaves the room arrows as the last room set them.
Variant level1() {
    return {
        .names = {.strip = "inventory",
                  .slot = "block",
                  .icon = "obj",
                  .pickUp = "object",
                  .takenFlags = "n",
                  .busyCover = "stop_action_mc",
                  .rightArrow = "forw_btn"},
        .navigation = {.arrowsStayInCloseUps = true},
        .use = {.missKeepsSelection = true},
        .panels = {.open = {568.8, 341.65},
                   .closed = {599.45, 1039.5},
                   .closeEvent = Pointer::Press,
                   .openFlag = Flag{"pc"},
                   .keepSelection = true},
    };
}

// Naming passes replaces the default list, so the 0ms pass must be repeated here beside the one at
// 100ms.
Variant level2() {
    return {
        .names = {.strip = "storagebox",
                  .icon = "stobj",
                  .pickUp = "thing",
                  .takenFlags = "th",
                  .backButton = "zoomshotback",
                  .panelCover = "panel",
                  .busyCover = "stop_action_mc",
                  .leftArrow = "button1room"},
        .start = {.passes = {0ms, 100ms}, .hidesPanelCover = true, .hidesOptionsCover = true},
        .strip = {.capacity = 20},
        .use = {.event = Pointer::Click},
        .panels = {.open = {600, 350}, .stack = true},
    };
}

// Six pages, 0 to 5, of five slots each cover the capacity of 30. Arrows are not disabled in this
// group, so the dim levels have no effect.
Variant level3() {
    return {
        .names = {.strip = "storagedevice",
                  .icon = "stobj",
                  .pickUp = "thing",
                  .takenFlags = "th",
                  .busyCover = "stop_action_mc"},
        .start = {.hidesPanelCover = true, .hidesOptionsCover = true},
        .strip = {.capacity = 30, .lastPage = 5},
        .use = {.event = Pointer::Click},
        .panels = {.open = {580, 330}, .hideIcon = false},
    };
}

// The back button acts 100ms after the click. With lastPage at 1 the strip turns between two
// pages, and an arrow that leads nowhere is dimmed to 0.58 and blocked.
Variant levels4to7() {
    return {
        .names = {.strip = "inventory",
                  .icon = "obj",
                  .pickUp = "object",
                  .takenFlags = "n",
                  .panelCover = "panel_mc"},
        .start = {.hidesPanelCover = true},
        .navigation = {.backEvent = Pointer::Click, .backDelay = 100ms},
        .strip = {.lastPage = 1, .disablesArrows = true},
        .use = {.missKeepsSelection = true, .selectionFlags = "h"},
        .panels = {.open = {590.6, 356},
                   .closeEvent = Pointer::Press,
                   .openFlag = Flag{"panel"},
                   .keepSelection = true},
    };
}

// The single pass at 10ms replaces the default one, so none runs within the entry itself. Only
// dimmed is lowered to 0.5: dimmedAtFirst stays at 0.58 and still applies when the strip is built
// and when it pages forward to page 2 or beyond.
Variant levels8and9() {
    return {
        .names = {.strip = "storagedevice",
                  .icon = "stobj",
                  .pickUp = "thing",
                  .takenFlags = "th",
                  .nextBlocker = "nhit",
                  .prevBlocker = "phit"},
        .start = {.passes = {10ms}, .hidesPanelCover = true, .hidesOptionsCover = true},
        .strip = {.capacity = 30, .lastPage = 3, .disablesArrows = true, .dimmed = 0.5},
        .panels = {.motion = Motion::Slide,
                   .open = {557, 309},
                   .closed = {594.15, 1406.3},
                   .openFlag = Flag{"panelvar1"}},
    };
}

Variant level10() {
    // One glow serves both icon and slot, in place of the two different defaults.
    constexpr display::Glow glowVarh{.blurX = 7, .blurY = 7, .strength = 7, .quality = 7};
    return {
        .names = {.strip = "inventory",
                  .icon = "obj",
                  .pickUp = "object",
                  .takenFlags = "n",
                  .backButton = "backbtn",
                  .panelCover = "panel_stop"},
        .start = {.passes = {10ms}, .hidesOptionsCover = true},
        .strip = {.capacity = 30,
                  .lastPage = 3,
                  .disablesArrows = true,
                  .dimmed = 0.5,
                  .iconGlow = glowVarh,
                  .slotGlow = glowVarh},
        .panels = {.motion = Motion::Grow,
                   .open = {1045, 60},
                   .closed = {537.2, 1289.9},
                   .openFlag = Flag{"panelvar1"}},
    };
}

}  // namespace levels::variants
