/*
 * Gathers the level's tables into one Plan, joining three lists of parts.
 */
#include "levels/level8/level8.h"

namespace levels::level8 {

// The number beside each flag prefix equals the highest in flags.h, such as use19.
Plan plan() {
    return {
        .number = 8,
        .art = "level8",
        .variant = variants::levels8and9(),
        .items = items(26),
        .flags = {{"use", 19}, {"open", 25}, {"fr", 18}, {"onevar", 5}, {"pan", 2}, {"gap", 2}},
        .views = views(),
        .rules = rules(),
        .panels = panels(),
        .parts = parts() + panelParts() + locks(),
        .onPickUp = pickUpExtras(),
    };
}

}  // namespace levels::level8
