#include "levels/level8/level8.h"

namespace levels::level8 {
namespace {

std::vector<Part> parts() {
    std::vector<Part> all;
    for (const auto& some : {sceneParts(), panelParts(), locks()}) {
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

}  // namespace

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
        .parts = parts(),
        .onPickUp = pickUpExtras(),
    };
}

}  // namespace levels::level8
