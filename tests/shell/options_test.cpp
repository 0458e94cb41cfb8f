/*
 * Checks the options panel and the music, mostly by how they act on the seconds counter and the
 * fake sound device. Opening the panel pauses the count and closing it resumes the count, unless
 * the level has been scored in between. Mute is a single state shared by two toggles, and it
 * outranks both a return to the title and a change of focus.
 */
#include <gmock/gmock.h>

#include "tests/shell/rig.h"

namespace shell {
namespace {

// Where the panel rests when closed; the negative y puts its origin above the stage.
constexpr display::Point closed{555, -540.15};

TEST(Options, NoSecondsCountWhileThePanelIsOpen) {
    Rig rig;
    rig.start(1);
    rig.wait(2s);
    rig.openOptions();
    EXPECT_EQ(rig.clip("optionsPanel").position(), (display::Point{566, 324}));
    EXPECT_TRUE(rig.clip("stopPanel").shown());
    rig.wait(60s);
    EXPECT_EQ(rig.shell.timeCount(1), 2);

    rig.tap("optionsPanel.closeOp");
    // The second tap must not resume the count again: two counters would give 2 + 3 + 3 = 8
    // seconds, not 5.
    rig.tap("optionsPanel.closeOp");
    rig.wait(3s);
    EXPECT_EQ(rig.shell.timeCount(1), 5);
    EXPECT_EQ(rig.clip("optionsPanel").position(), closed);
    EXPECT_FALSE(rig.clip("stopPanel").shown());
}

TEST(Options, ALevelThatStartsUnderThePanelWaitsForItToClose) {
    Rig rig;
    rig.choose(1);
    // The tap comes before the level's 10 ms are up, and the wait for the panel then carries the
    // clock past its start.
    rig.openOptions();
    rig.wait(5s);
    EXPECT_TRUE(rig.shell.levelStarted());
    EXPECT_TRUE(rig.clip("stopPanel").shown());
    EXPECT_EQ(rig.shell.timeCount(1), 0);

    rig.tap("optionsPanel.closeOp");
    rig.wait(2s);
    EXPECT_EQ(rig.shell.timeCount(1), 2);
}

TEST(Options, ClosingThePanelJustAfterScoringLeavesNoCounterBehind) {
    Rig rig;
    rig.start(1);
    rig.openOptions();
    // Scoring ends the count while the panel has it paused, so closing must not bring it back.
    rig.shell.scoreFunc(1);
    rig.tap("optionsPanel.closeOp");
    rig.wait(300ms);
    rig.shell.showEscapePage();
    EXPECT_EQ(rig.runningCounters(), 0);
}

TEST(Options, TheButtonTakesNoTapsWhileCoveredOrHiddenAndIsBackForTheNextPlay) {
    Rig rig;
    rig.start(1);
    rig.shell.coverOptions(true);
    rig.openOptions();
    rig.shell.coverOptions(false);
    rig.shell.hideOptions();
    rig.openOptions();
    EXPECT_EQ(rig.clip("optionsPanel").position(), closed);

    // The level is left with its button both covered and hidden, and the next start has to clear
    // both.
    rig.shell.coverOptions(true);
    rig.shell.showEscapePage();
    rig.tap("nextbtnn");
    rig.start(1);
    rig.openOptions();
    EXPECT_NE(rig.clip("optionsPanel").position(), closed);
}

TEST(Music, RestartsAtTheTitleButPlaysOnIntoLevelSelect) {
    Rig rig;
    rig.start(1);
    rig.openOptions();
    rig.tap("optionsPanel.levelSelectBtn");
    EXPECT_TRUE(rig.device.musicPlaying);
    // One start, made at the title: neither the level nor the return to level select calls
    // playMusic() again.
    EXPECT_EQ(rig.device.musicStarts, 1);

    rig.start(1);
    rig.openOptions();
    rig.tap("optionsPanel.menuBtn");
    EXPECT_TRUE(rig.device.musicPlaying);
    EXPECT_EQ(rig.device.musicStarts, 2);
}

TEST(Music, BothTogglesShowAndSwitchOneMutedState) {
    Rig rig;
    const auto expectMuted = [&](std::string_view toggle, bool muted) {
        // Frame 2 of a toggle is its muted look and frame 1 its sounding one; the device must
        // agree with it.
        EXPECT_EQ(rig.clip(toggle).currentFrame(), muted ? 2 : 1) << toggle;
        EXPECT_EQ(rig.device.musicPlaying, !muted) << toggle;
    };
    rig.toTitle();
    rig.tap("sound1");
    expectMuted("sound1", true);

    rig.start(1);
    rig.openOptions();
    expectMuted("optionsPanel.sound", true);
    rig.tap("optionsPanel.sound");
    expectMuted("optionsPanel.sound", false);
    rig.tap("optionsPanel.sound");

    rig.tap("optionsPanel.menuBtn");
    // Reaching the title normally restarts the music, but not while it is muted.
    expectMuted("sound1", true);
    rig.tap("sound1");
    expectMuted("sound1", false);
}

TEST(Music, FollowsTheFocusFromTheTitleOnWhileTheCounterIgnoresIt) {
    Rig rig;
    // Gaining focus before the title must not start the music early.
    rig.shell.onActivate();
    EXPECT_FALSE(rig.device.musicPlaying);

    rig.start(1);
    rig.shell.onDeactivate();
    rig.wait(4s);
    EXPECT_FALSE(rig.device.musicPlaying);
    EXPECT_EQ(rig.shell.timeCount(1), 4);
    rig.shell.onActivate();
    EXPECT_TRUE(rig.device.musicPlaying);

    rig.openOptions();
    rig.tap("optionsPanel.sound");
    // Losing and regaining focus must not undo the mute.
    rig.shell.onDeactivate();
    rig.shell.onActivate();
    EXPECT_FALSE(rig.device.musicPlaying);
}

}  // namespace
}  // namespace shell
