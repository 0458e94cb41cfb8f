/*
 * Plays the shell as a person would, by tapping clips and letting the fake clock run. The helpers
 * build on one another: start() chooses a level, choose() goes to level select if need be, and
 * that passes through the title. Their waits match the shell's own delays.
 */
#include "tests/shell/rig.h"

#include <gmock/gmock.h>

#include "drawing/library.h"

namespace shell {
namespace {

display::Art& art() {
    // One library serves all rigs in the process and, being static, outlives them.
    static drawing::Library library(LATCH_SOURCE_DIR "/assets");
    return library;
}

display::Point onStage(const display::Clip& clip) {
    display::Point point;
    // Works outwards from the clip's own origin. With plain shifts, a clip at x 10 in a parent at
    // x 100 ends up at 110.
    for (const auto* at = &clip; at; at = at->parent()) point = at->transform().apply(point);
    return point;
}

}  // namespace

LevelClasses bareLevels() {
    LevelClasses levels;
    for (int level = 1; level < firstModuleLevel; ++level) {
        // `level` is captured by value because the class is called long after the loop has ended.
        levels["level" + std::to_string(level)] = [level](LevelHost& host) {
            return std::make_unique<BareLevel>(host, [&host, level] { host.startTimer(level); });
        };
    }
    return levels;
}

Rig::Rig() : Rig(Setup{}) {}

Rig::Rig(Setup setup)
    : device(setup.saved),
      stage(art(), [this](const std::string& what) { defects.push_back(what); }),
      shell(stage, device.device(), std::move(setup.settings), std::move(setup.levels), 1) {}

Rig::~Rig() {
    EXPECT_THAT(defects, testing::IsEmpty());
}

void Rig::tap(std::string_view path) {
    // Found once, so the release lands where the press did even if the press moves the clip.
    const display::Point point = onStage(clip(path));
    stage.press(point);
    stage.release(point);
}

void Rig::toTitle() {
    wait(4s);
}

void Rig::toLevelSelect() {
    toTitle();
    tap("play_btn");
}

void Rig::choose(int level) {
    if (screen() != "levelpage") toLevelSelect();
    const std::string button = "coml.comlevel.levl" + std::to_string(level);
    // Five turns are enough to cross the six stops. A button left of the stage needs nextlevel,
    // which moves the strip to the right.
    for (int turn = 0; turn < 5; ++turn) {
        const double x = onStage(clip(button)).x;
        if (x > 0 && x < display::stageWidth) break;
        tap(x < 0 ? "nextlevel" : "prevlevel");
        wait(1s);
    }
    tap(button);
}

void Rig::start(int level) {
    choose(level);
    wait(10ms);
}

void Rig::openOptions() {
    tap("options");
    wait(500ms);
}

}  // namespace shell
