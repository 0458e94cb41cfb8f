#include "levels/level7/level7.h"

namespace levels::level7 {

Plan plan() {
    Plan villa{
        .number = 7,
        .art = "level7",
        .variant = variants::levels4to7(),
        .items = items(9),
        .flags = {{"ph", 17}},
        .views = views(),
        .rules = rules(),
        .panels = panels(),
        .parts = parts(),
    };
    for (const Part& lock : locks()) villa.parts.push_back(lock);
    return villa;
}

}  // namespace levels::level7
