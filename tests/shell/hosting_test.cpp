/*
 * Follows levels from the tap that chooses them to their destruction, both built-in ones and ones
 * that arrive as downloaded modules. Built-in levels come from the rig's table, while for a module
 * the test plays the loader and hands over a level class with finishDownload(). The clock is the
 * main witness: its next event or its count of one-second timers shows what is still running.
 * Leaving a level ends its scene, but the object lives on until the next start or the end of the
 * shell.
 */
#include <gmock/gmock.h>

#include "tests/shell/rig.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Wraps a function as a level class. The function runs in begin(), not while the level is being
// built, so one that throws fails after the scene already exists.
LevelClass levelThat(std::function<void(LevelHost&)> onBegin) {
    return [onBegin](LevelHost& host) {
        return std::make_unique<BareLevel>(host, [onBegin, &host] { onBegin(host); });
    };
}

const LevelClass idleLevel = levelThat([](LevelHost&) {});
const LevelClass brokenLevel = levelThat([](LevelHost&) { throw display::AssetError("no door"); });

void leaveByOptions(Rig& rig, const std::string& button = "levelSelectBtn") {
    rig.openOptions();
    rig.tap("optionsPanel." + button);
}

TEST(Hosting, ALevelStartsAfterTenMillisecondsAndOnlyItsCounterRuns) {
    Rig rig;
    rig.choose(3);
    rig.wait(9ms);
    EXPECT_FALSE(rig.shell.levelStarted());
    rig.wait(1ms);
    ASSERT_TRUE(rig.shell.levelStarted());
    EXPECT_EQ(rig.shell.bgClip()->scene().root().parent(), &rig.clip("cont_mc"));
    EXPECT_FALSE(rig.clip("loader_mc").shown());
    // The next event on the whole stage clock is a full second away, so nothing but the new
    // counter can be waiting.
    EXPECT_EQ(rig.stage.clock().untilNext(), 1s);
}

TEST(Hosting, EveryWayOutEndsTheLevelAndItsCounter) {
    const std::function<void(Rig&)> waysOut[] = {
        [](Rig& rig) { leaveByOptions(rig, "menuBtn"); },
        [](Rig& rig) { leaveByOptions(rig, "levelSelectBtn"); },
        [](Rig& rig) {
            // Here the level is left from inside one of its own timers, so its scene has to end
            // while its callback is still running.
            rig.shell.bgClip()->scene().after(1ms, [&] { rig.shell.showEscapePage(); });
        },
    };
    for (const auto& leave : waysOut) {
        Rig rig;
        rig.start(1);
        // A timer of the level's own, which has to stop along with the shell's counter.
        rig.shell.bgClip()->scene().every(70ms, [] {});
        leave(rig);
        rig.wait(1ms);
        EXPECT_FALSE(rig.shell.levelStarted());
        EXPECT_TRUE(rig.shell.bgClip()->scene().ended());
        EXPECT_EQ(rig.stage.clock().untilNext(), std::nullopt);
    }
}

TEST(Hosting, PlayingAgainBuildsANewLevelAndContinuesTheCount) {
    Rig rig;
    rig.start(3);
    // A weak pointer watches the first level without keeping it alive.
    const std::weak_ptr first = rig.shell.bgClip()->scene().root().weak_from_this();
    rig.wait(4s);
    leaveByOptions(rig);
    rig.start(3);
    rig.wait(2s);
    EXPECT_TRUE(first.expired());
    // 4 s from the first play and 2 s from the second; the half second spent opening the panel
    // adds nothing.
    EXPECT_EQ(rig.shell.timeCount(3), 6);
    EXPECT_LT(rig.clip("optionsPanel").position().y, 0);
}

TEST(Hosting, ABuiltInLevelsBrokenArtIsNotHushedUp) {
    Rig rig({.levels = {{"level1", brokenLevel}}});
    EXPECT_THROW(rig.start(1), display::AssetError);
}

TEST(Modules, ALoadedModuleReplacesTheIndicatorAndTheShellCountsForIt) {
    Rig rig({.settings = {.modules = {{11, {.url = "eleven"}}, {12, {.url = "twelve"}}}}});
    rig.start(1);
    const HostedLevel* builtIn = rig.shell.bgClip();
    leaveByOptions(rig);

    rig.start(12);
    rig.wait(5s);
    EXPECT_THAT(rig.device.downloads, ElementsAre("twelve"));
    EXPECT_TRUE(rig.clip("loader_mc.simmer").shown() && rig.clip("loader_mc.simmer").playing());
    EXPECT_FALSE(rig.shell.levelStarted());

    rig.device.finishDownload(idleLevel);
    EXPECT_TRUE(rig.shell.levelStarted());
    EXPECT_FALSE(rig.clip("loader_mc").shown());
    EXPECT_EQ(rig.stage.clock().untilNext(), 1s);
    // A module's level does not become bgClip(), which still gives the last built-in one.
    EXPECT_EQ(rig.shell.bgClip(), builtIn);
    // idleLevel never calls startTimer(), so these two seconds are counted by the shell itself.
    rig.wait(2s);
    EXPECT_EQ(rig.shell.timeCount(12), 2);
}

TEST(Modules, LeavingDropsTheDownloadAndEachStartAsksAgain) {
    Rig rig({.settings = {.modules = {{20, {.url = "twenty"}}}}});
    rig.start(20);
    leaveByOptions(rig);
    EXPECT_FALSE(rig.device.pendingDownload);
    rig.wait(1s);
    EXPECT_EQ(rig.stage.clock().untilNext(), std::nullopt);

    rig.start(20);
    EXPECT_THAT(rig.device.downloads, ElementsAre("twenty", "twenty"));
}

TEST(Modules, OneThatFailsToStartIsReportedAndLeavesTheWayBackOpen) {
    // Three ways to fail: begin() throws at once, no level is made, or begin() throws after
    // changing the shell. The last checks that the counter, the cover and the hidden button are
    // all undone.
    const LevelClass failing[] = {
        brokenLevel,
        [](LevelHost&) { return nullptr; },
        levelThat([](LevelHost& host) {
            host.startTimer(11);
            host.coverOptions(true);
            host.hideOptions();
            throw std::runtime_error("half-way");
        }),
    };
    for (const LevelClass& loaded : failing) {
        Rig rig;
        rig.start(11);
        rig.device.finishDownload(loaded);
        // Taking the defects out also empties the list, which ~Rig would otherwise report as a
        // failure.
        EXPECT_THAT(std::exchange(rig.defects, {}), ElementsAre(HasSubstr("level 11")));
        EXPECT_TRUE(rig.clip("cont_mc").layers().empty());
        EXPECT_TRUE(rig.clip("loader_mc").shown());
        EXPECT_EQ(rig.runningCounters(), 0);
        leaveByOptions(rig);
        EXPECT_EQ(rig.screen(), "levelpage");
    }
}

TEST(Modules, TheCodeIsReleasedOnlyAfterItsLevel) {
    for (const bool playOn : {true, false}) {
        std::weak_ptr<display::Clip> level;
        int releases = 0;
        // The pointer is null, but its deleter still runs when the last copy goes. The level class
        // holds that copy, so the deleter marks the moment the module's code would be unloaded.
        std::shared_ptr<void> code(nullptr, [&](void*) {
            EXPECT_TRUE(level.expired());
            ++releases;
        });
        // Held in an optional so that the shell can be destroyed before the last check. It is
        // declared after `level` and `releases`, which the deleter uses.
        std::optional<Rig> rig(std::in_place);
        rig->start(11);
        rig->device.finishDownload([&level, code = std::move(code)](LevelHost& host) {
            auto made = idleLevel(host);
            level = made->scene().root().weak_from_this();
            return made;
        });
        leaveByOptions(*rig);
        EXPECT_EQ(releases, 0);

        if (playOn) {
            rig->start(12);
        } else {
            rig.reset();
        }
        EXPECT_EQ(releases, 1);
    }
}

}  // namespace
}  // namespace shell
