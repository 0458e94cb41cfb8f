/*
 * Walks the shell's screens by tapping and checks them at exact moments: the preloader, level
 * select and the panel that confirms leaving the game. Level select is a strip that slides between
 * six stops, so its x position tells which page is in view. Many checks sit one step before and
 * one step after a delay ends, which ties them to the shell's exact timings.
 */
#include <gmock/gmock.h>

#include "tests/shell/rig.h"

namespace shell {
namespace {

double stripX(const Rig& rig) {
    return rig.clip("coml.comlevel").position().x;
}

TEST(Preloader, LastsAHundredTicksAndASecondThenTheTitleStandsStill) {
    Rig rig;
    EXPECT_TRUE(rig.device.awake);
    rig.wait(100 * display::displayTick + 999ms);
    EXPECT_EQ(rig.shell.root().currentFrame(), 1);
    rig.wait(1ms);
    EXPECT_EQ(rig.shell.root().currentFrame(), 2);
    rig.wait(display::timelineTick);
    EXPECT_EQ(rig.screen(), "playPage");

    rig.wait(1s);
    EXPECT_EQ(rig.screen(), "playPage");
    // No event is left on the clock, so the title cannot move on by itself.
    EXPECT_EQ(rig.stage.clock().untilNext(), std::nullopt);
}

TEST(LevelSelect, FirstOpensOnTheDownloadsOnlyIfSomeCanBeHad) {
    Rig bare;
    bare.toLevelSelect();
    EXPECT_EQ(stripX(bare), 60);

    // Only level 12 has an address, so level 11 is dimmed while 12 and the built-in level 10 are
    // not.
    Rig rig({.settings = {.modules = {{12, {.url = "https://twelve"}}}}});
    rig.toLevelSelect();
    EXPECT_EQ(stripX(rig), -4000);
    EXPECT_EQ(rig.clip("coml.comlevel.levl10").alpha(), 1);
    EXPECT_LT(rig.clip("coml.comlevel.levl11").alpha(), 1);
    EXPECT_EQ(rig.clip("coml.comlevel.levl12").alpha(), 1);
}

TEST(LevelSelect, ArrowsWalkTheSixStopsAndHideAtTheEnds) {
    Rig rig;
    rig.toLevelSelect();
    const auto turn = [&](std::string_view arrow, double x) {
        rig.tap(arrow);
        // The arrows are checked before any time passes: they follow the stop the strip is heading
        // for, not where it is now.
        EXPECT_EQ(rig.clip("nextlevel").visible(), x != 60);
        EXPECT_EQ(rig.clip("prevlevel").visible(), x != -5000);
        rig.wait(1s);
        EXPECT_EQ(rig.clip("coml.comlevel").position(), (display::Point{x, -24.9}));
    };
    for (const double x : {-1000, -2000, -3000, -4000, -5000}) turn("prevlevel", x);
    for (const double x : {-4000, -3000, -2000, -1000, 60}) turn("nextlevel", x);
}

TEST(LevelSelect, ArrowsDoNothingWhileTheStripMoves) {
    Rig rig;
    rig.toLevelSelect();
    rig.tap("prevlevel");
    rig.tap("nextlevel");
    rig.wait(990ms);
    // At 990 ms the strip is still moving, so this tap is lost as well. Had it counted, the strip
    // would end at -2000; had the nextlevel tap counted, it would not end at -1000.
    rig.tap("prevlevel");
    rig.wait(2s);
    EXPECT_EQ(stripX(rig), -1000);
}

TEST(LevelSelect, AKitchenGetsItsOnePictureWhenItsPageComesIntoView) {
    Rig rig;
    const auto pictures = [&](const std::string& level) {
        return rig.clip("coml.comlevel.levl" + level + ".picture").layers().size();
    };
    rig.toLevelSelect();
    EXPECT_EQ(pictures("4"), 1);
    EXPECT_EQ(pictures("5"), 0);
    // The strip goes to -1000, -2000 and back to -1000, so level 5 comes into view twice and must
    // still hold a single picture.
    for (const char* arrow : {"prevlevel", "prevlevel", "nextlevel"}) {
        rig.tap(arrow);
        rig.wait(1s);
    }
    EXPECT_EQ(pictures("5"), 1);
    EXPECT_EQ(pictures("10"), 1);
}

TEST(LevelSelect, OnlyOpenLevelsStart) {
    Rig rig({.saved = {{"selectCnt", 2}}});
    rig.choose(3);
    ASSERT_EQ(rig.screen(), "levelpage");
    // Frame 2 marks an open level and frame 1 a locked one, whose tap has just left the screen
    // unchanged.
    EXPECT_EQ(rig.clip("coml.comlevel.levl2").currentFrame(), 2);
    EXPECT_EQ(rig.clip("coml.comlevel.levl3").currentFrame(), 1);
    rig.choose(2);
    EXPECT_EQ(rig.screen(), "addlevel");
}

TEST(LevelSelect, ReopensOnThePageOfTheLevelJustPlayed) {
    Rig rig({.saved = {{"selectCnt", 99}}});
    for (const auto& [level, x] : {std::pair{4, 60}, {5, -1000}, {12, -2000}, {20, -4000}}) {
        rig.start(level);
        EXPECT_EQ(rig.shell.lev(), level);
        rig.shell.showEscapePage();
        rig.tap("nextbtnn");
        // Read without any wait: the strip opens at its stop and does not slide there.
        EXPECT_EQ(stripX(rig), x) << level;
    }
}

TEST(ConfirmExit, YesSilencesAndExitsWithoutSaving) {
    Rig rig;
    rig.start(1);
    rig.shell.handleKeys();
    rig.wait(3s);
    // Unlike the options panel, this one does not pause the count.
    EXPECT_EQ(rig.shell.timeCount(1), 3);
    EXPECT_FALSE(rig.device.exited);

    rig.tap("gamesClose_mc.yes_btn");
    EXPECT_TRUE(rig.device.exited);
    EXPECT_FALSE(rig.device.musicPlaying);
    EXPECT_EQ(rig.device.flushed, Saved{});
}

TEST(ConfirmExit, OutlastsThePreloaderAndBlocksTheScreenUntilItHasFaded) {
    Rig rig;
    rig.shell.handleKeys();
    // The title is reached behind the panel, but the tap on play_btn is blocked, so the screen
    // stays there.
    rig.toLevelSelect();
    EXPECT_EQ(rig.screen(), "playPage");

    rig.tap("gamesClose_mc.no_btn");
    rig.wait(699ms);
    EXPECT_TRUE(rig.clip("gamesClose_mc").visible());
    rig.wait(1ms);
    rig.tap("play_btn");
    EXPECT_EQ(rig.screen(), "levelpage");
    EXPECT_FALSE(rig.device.exited);
}

TEST(ConfirmExit, TheBackKeyBringsItBackDuringOrAfterTheFade) {
    // The fade lasts 700 ms, so the two pauses fall within it and after it.
    for (const auto pause : {300ms, 900ms}) {
        Rig rig;
        rig.shell.handleKeys();
        rig.tap("gamesClose_mc.no_btn");
        rig.wait(pause);
        rig.shell.handleKeys();
        // Long enough for the first fade to have finished if it were still running, which would
        // hide the panel again.
        rig.wait(1s);

        const display::Clip& panel = rig.clip("gamesClose_mc");
        EXPECT_TRUE(panel.shown());
        EXPECT_EQ(panel.alpha(), 1);
        EXPECT_EQ(panel.position(), (display::Point{631, 384}));
    }
}

}  // namespace
}  // namespace shell
