/*
 * Gathers the level's tables into one Plan, whose counts of 9 items and 15 ph flags cover the
 * numbers in flags.h.
 */
#include "levels/level5/level5.h"

namespace levels::level5 {

Plan plan() {
    return {
        .number = 5,
        .art = "level5",
        .variant = variants::levels4to7(),
        .items = items(9),
        .flags = {{"ph", 15}},
        .views = views(),
        .rules = rules(),
        .panels = panels(),
        .parts = parts() + locks(),
    };
}

}  // namespace levels::level5
