/*
 * Gathers the level's tables into one Plan; its ph count reaches cupboardOpen, the highest number,
 * and appleCount sizes the ap flags.
 */
#include "levels/level6/level6.h"

#include "levels/level6/apples.h"

namespace levels::level6 {

Plan plan() {
    return {
        .number = 6,
        .art = "level6",
        .variant = variants::levels4to7(),
        .items = items(6),
        .flags = {{"ph", 30}, {"ap", appleCount}},
        .views = views(),
        .rules = rules(),
        .panels = panels(),
        .parts = parts() + locks(),
    };
}

}  // namespace levels::level6
