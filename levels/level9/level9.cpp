#include "levels/level9/level9.h"

#include <algorithm>
#include <iterator>

namespace levels::level9 {

Plan plan() {
    std::vector<Part> partsAndLocks = parts();
    std::ranges::move(locks(), std::back_inserter(partsAndLocks));
    return {
        .number = 9,
        .art = "level9",
        .variant = variants::levels8and9(),
        .items = items(19),
        .flags = {{"use", 13}, {"open", 30}, {"fr", 18}, {"pan11"}},
        .views = views(),
        .rules = rules(),
        .panels = panels(),
        .parts = std::move(partsAndLocks),
        .savesBeforeScoring = true,
    };
}

}  // namespace levels::level9
