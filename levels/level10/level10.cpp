#include "levels/level10/level10.h"

#include "levels/level10/flags.h"

namespace levels::level10 {
namespace {

/// The cut box offers its cloth both in its panel and on its icon. Taking either takes both.
Script hideTakenCloth(const Path& box) {
    return when(onFrame(box, 6), hideTaken(filthyCloth, box));
}

}  // namespace

Plan plan() {
    return {
        .number = 10,
        .art = "level10",
        .variant = variants::level10(),
        .items = items(21),
        // clang-format off
        .flags = {{"use", 10}, {"ph", 18}, {"fr", 5}, {"arrbool", 3},
                  {"a12"}, {"a15"}, {"a18"}, {"a19"},
                  {"openlevel"}, {"opensweaper"}, {"opentissue"}, {"opensnacks"}, {"openchicken"},
                  {"opennumber"}, {"openegg"}, {"openkey"}, {"opencolors"}, {"openring"}},
        // clang-format on
        .views = views(),
        .rules = rules(),
        .panels = panels(),
        .parts = parts() + locks(),
        .onPickUp = {hideTakenCloth("panel8_mc.box"), inIcon(tapedBox, hideTakenCloth(itself))},
    };
}

}  // namespace levels::level10
