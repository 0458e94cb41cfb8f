/*
 * Gathers the level's tables into one Plan, whose counts of 9 items and 17 ph flags cover those in
 * flags.h.
 */
#include "levels/level7/level7.h"

namespace levels::level7 {

Plan plan() {
    return {
        .number = 7,
        .art = "level7",
        .variant = variants::levels4to7(),
        .items = items(9),
        .flags = {{"ph", 17}},
        .views = views(),
        .rules = rules(),
        .panels = panels(),
        .parts = parts() + locks(),
    };
}

}  // namespace levels::level7
