#include "levels/level2/level2.h"

#include <algorithm>
#include <iterator>

#include "levels/level2/flags.h"

namespace levels::level2 {
namespace {

std::vector<Item> allItems() {
    std::vector<Item> all = items(hotMug.id);
    all.insert(all.end(), {spareItem, boilingKettle, emptyMug});
    return all;
}

std::vector<View> views() {
    std::vector<View> all = kitchenViews();
    std::ranges::move(diningRoomViews(), std::back_inserter(all));
    return all;
}

}  // namespace

Plan plan() {
    return {
        .number = 2,
        .art = "level2",
        .variant = variants::level2(),
        .items = allItems(),
        // clang-format off
        .flags = {{"use", 22}, {"use122"}, {"open", 10}, {"shopen", 13}, {"opensec", 10},
                  {"secrsh", 6}, {"shc", 6}, {"shnc", 4}, {"tvvar"}, {"shownextsh"},
                  {"shownextsh2"}, {"classvar"}, {"classvar2"}, {"stbvar2"}, {"topc"}, {"topccc"},
                  {"boxth"}, {"numdoor"}},
        // clang-format on
        .views = views(),
        // The way there is through the kitchen's door.
        .arrows = {{"button1room", RoomArrow::Side::Left, "room2", "room1"}},
        .rules = rules(),
        .panels = panels(),
        .parts = parts(),
    };
}

}  // namespace levels::level2
