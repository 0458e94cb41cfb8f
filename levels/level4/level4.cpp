/*
 * Gathers the tables of level 4 into one plan, and has the photograph used up, once, as soon as
 * all three cups are taken.
 */
#include "levels/level4/level4.h"

#include "levels/level4/flags.h"

namespace levels::level4 {

Plan plan() {
    return {
        .number = 4,
        .art = "level4",
        .variant = variants::levels4to7(),
        .items = items(14),
        .flags = {{"ph", 17}, {"hv"}},
        .views = views(),
        .rules = rules(),
        .panels = panels(),
        .parts = parts() + locks(),
        .onPickUp = once(photographSpent, allTaken({stripedCup, dottedCup, checkedCup}),
                         consume(photograph)),
    };
}

}  // namespace levels::level4
