/*
 * Gathers the level's tables into the one Plan that describes it, with the wheel locks appended to
 * the other parts.
 */
#include "levels/level9/level9.h"

namespace levels::level9 {

Plan plan() {
    return {
        .number = 9,
        .art = "level9",
        .variant = variants::levels8and9(),
        .items = items(19),
        .flags = {{"use", 13}, {"open", 30}, {"fr", 18}, {"pan11"}},
        .views = views(),
        .rules = rules(),
        .panels = panels(),
        .parts = parts() + locks(),
        .savesBeforeScoring = true,
    };
}

}  // namespace levels::level9
