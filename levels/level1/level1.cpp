#include "levels/level1/level1.h"

#include "levels/level1/flags.h"

namespace levels::level1 {

Plan plan() {
    return {
        .number = 1,
        .art = "level1",
        .variant = variants::level1(),
        .items = items(15),
        .flags = {{"a", 26}, {"h", 12}, {"e", 2}, {"prv"}},
        .views = views(),
        .arrows = {{RoomArrow::Side::Right, "bg1", "bg2"}, {RoomArrow::Side::Left, "bg2", "bg1"}},
        .rules = rules(),
        .panels = panels(),
        .containers = {{.content = stoveKnob, .empties = {lockedBox, paper}, .sets = Flag{"e1"}},
                       {.content = fridgeHandle, .empties = {book}, .sets = Flag{"e2"}}},
        .parts = parts(),
        // The room arrow leads out of the thawing and the carving; they then count as finished.
        .onEntry = {when(iceInPan, set(iceThawed)), when(knifeUsed, set(chickenCarved))},
    };
}

}  // namespace levels::level1
