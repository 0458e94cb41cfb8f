/*
 * Gathers the tables of both rooms, the rules, the panels and the parts into the single plan of
 * the level, and declares the items and flags that they refer to.
 */
#include "levels/level2/level2.h"

#include "levels/level2/flags.h"

namespace levels::level2 {

Plan plan() {
    // hotMug has id 23, the end of the unbroken run from 1, so items 24, 44 and 45 are added by
    // hand. The flag use122 is listed apart because it falls outside the 22 numbered ones.
    return {
        .number = 2,
        .art = "level2",
        .variant = variants::level2(),
        .items = items(hotMug.id) + std::vector{spareItem, boilingKettle, emptyMug},
        // clang-format off
        .flags = {{"use", 22}, {"use122"}, {"open", 10}, {"shopen", 13}, {"opensec", 10},
                  {"secrsh", 6}, {"shc", 6}, {"shnc", 4}, {"tvvar"}, {"shownextsh"},
                  {"shownextsh2"}, {"classvar"}, {"classvar2"}, {"stbvar2"}, {"topc"}, {"topccc"},
                  {"boxth"}, {"numdoor"}},
        // clang-format on
        .views = kitchenViews() + diningRoomViews(),
        // The way there is through the kitchen's door.
        .arrows = {{RoomArrow::Side::Left, "room2", "room1"}},
        .rules = rules(),
        .panels = panels(),
        .parts = parts(),
    };
}

}  // namespace levels::level2
