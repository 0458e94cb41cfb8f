/*
 * Checks scripts and lock parts over time: runs that outlive their view, cancelled steps, exits,
 * gates and reported mistakes. Tests change the prepared plan, start it, tap, and advance the
 * clock to either side of a deadline. Where a defect is expected, std::exchange() takes it out of
 * `defects`, as TearDown() fails on any that is left.
 */
#include "levels/common/parts.h"
#include "levels/common/tile_swap.h"
#include "levels/common/wheel_lock.h"
#include "tests/levels/pantry.h"

namespace levels::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Scripts : public Pantry {
protected:
    /// Uses the key on a drawer that takes 600 ms to open and then hides `hit1`.
    void startTheDrawer() {
        prepare(variants::levels8and9());
        // The rule shows frame 2 and the animation runs on to 4: two steps of 300 ms. The slash in
        // "/hit1" names a clip of the view, beside the drawer and not in it.
        plan.rules = {{.item = key, .then = showFrame("drawer", 2)}};
        plan.parts[0] = TimedAnimation{.symbol = "part",
                                       .run = {.last = 4, .delay = 300ms},
                                       .sets = opened,
                                       .then = {hide("/hit1"), restoreBack()}};
        start();
        take(key);
        tap("hit1");
        select(key);
        tap("drawer");
    }
};

TEST_F(Scripts, ARunLeftEarlyFinishesAndTouchesOnlyItsOwnView) {
    startTheDrawer();
    tap("back_btn");
    wait(600ms);
    EXPECT_TRUE(isSet(opened));
    // The room's drawer stands on 4 through the view's pose for `opened`, not through the run.
    EXPECT_EQ(clip("drawer").currentFrame(), 4);
    EXPECT_TRUE(clip("hit1").visible()) << "the room's hotspot only shares the name";
    EXPECT_FALSE(clip("back_btn").visible());
}

TEST_F(Scripts, ARunPosesTheNewerCopyOfItsClipWhenItEnds) {
    startTheDrawer();
    tap("back_btn");
    tap("hit1");
    wait(599ms);
    // Coming back made a new copy of the drawer, which does not follow the run midway and takes
    // only its last frame.
    EXPECT_EQ(clip("drawer").currentFrame(), 1);
    wait(1ms);
    EXPECT_EQ(clip("drawer").currentFrame(), 4);
    EXPECT_FALSE(clip("hit1").visible());
}

TEST_F(Scripts, CancelledStepsAndEndedLevelsDoNothingMore) {
    startTheDrawer();
    // The steps are cancelled before any time has passed, so the drawer stays on the frame that
    // the rule showed.
    cancelSteps("drawer")(level->cue());
    wait(1s);
    EXPECT_EQ(clip("drawer").currentFrame(), 2);

    startTheDrawer();
    level->scene().end();
    wait(1s);
    EXPECT_FALSE(isSet(opened));
}

TEST_F(Scripts, MissingClipsAndFlagsAreDefects) {
    prepare(variants::level1());
    // The plan declares two flags of the name "open", so open3 is unknown; no view has a `ladder`.
    plan.views[0].then = {hide("ladder"), set(Flag{"open3"})};
    start();
    EXPECT_THAT(std::exchange(defects, {}), ElementsAre(HasSubstr("ladder"), HasSubstr("open3")));
}

TEST_F(Scripts, TheTimerStartsOnceAndTheExitRunsOnce) {
    prepare(variants::level2());
    plan.savesBeforeScoring = true;
    plan.views[1].then = escape();
    start();
    // Enters the near view twice, so its escape() comes up twice but may run only once. Saving
    // before scoring adds the first of the two saves.
    for (const char* control : {"hit1", "zoomshotback", "hit1"}) tap(control);
    wait(300ms);
    EXPECT_THAT(shellCalls,
                ElementsAre("timer", "hide options", "save", "score", "save", "escapepage"));
}

TEST_F(Scripts, AWheelLockWhoseAnswerLeavesAWheelOutIsADefect) {
    prepare(variants::levels4to7());
    plan.parts[1] = WheelWidget{.symbol = "widget",
                                .family = runningCounter(),
                                .states = 3,
                                .target = {2, 1},
                                .wheels = 3,
                                .sets = opened};
    start();
    tap("hit1");
    wait(300ms);
    EXPECT_THAT(std::exchange(defects, {}), ElementsAre(HasSubstr("an answer of 2 faces")));
}

TEST_F(Scripts, AWheelLockOpensOnlyOnATurnMadeAfterItsGate) {
    prepare(variants::levels4to7());
    plan.parts[1] = WheelWidget{.symbol = "widget",
                                .family = runningCounter(),
                                .states = 3,
                                .target = {2, 1, 1},
                                .gate = clueSeen,
                                .sets = opened};
    start();
    tap("hit1");
    tap("lock.s1");
    EXPECT_EQ(clip("lock.s1").currentFrame(), 1) << "the wheels start late";
    wait(300ms);
    // The wheels now show 2, 1, 1, the right answer, but the gate is still shut. Setting the flag
    // does not open the lock, and two turns take the second wheel on to 3.
    tap("lock.s1");
    level->flags().set(clueSeen);
    tap("lock.s2");
    tap("lock.s2");
    wait(1s);
    EXPECT_FALSE(isSet(opened));

    // From 3 the wheel comes round to 1 and solves the lock; the next tap must not turn it. The
    // advert is immediate, the flag follows 100 ms later.
    tap("lock.s2");
    tap("lock.s2");
    EXPECT_EQ(clip("lock.s2").currentFrame(), 1) << "a solved lock is still";
    EXPECT_THAT(shellCalls, ElementsAre("timer", "advert"));
    wait(100ms);
    EXPECT_TRUE(isSet(opened));
}

TEST_F(Scripts, TilesSwapInPairsAndAFirstPickSolvesOnlyWhereItIsTested) {
    for (const bool testsFirstPick : {false, true}) {
        prepare(variants::levels4to7());
        plan.parts[1].frames[1] = TileSwap{.tiles = numbered("s", 3),
                                           .start = {1, 3, 2},
                                           .target = {2, 1, 3},
                                           .gate = clueSeen,
                                           .testsFirstPick = testsFirstPick,
                                           .onSolved = set(opened)};
        start();
        // Swapping 1 and 2 turns 1, 3, 2 into 3, 1, 2, and swapping 1 and 3 gives the target 2, 1,
        // 3 while the gate is shut.
        for (const char* path : {"hit1", "lock.s1", "lock.s2", "lock.s1", "lock.s3"}) tap(path);
        level->flags().set(clueSeen);
        tap("lock.s2");
        EXPECT_EQ(isSet(opened), testsFirstPick);
        // Picking the same tile again swaps nothing and does not solve the lock.
        tap("lock.s2");
        EXPECT_EQ(isSet(opened), testsFirstPick);
        // Swaps away from the target and back, so that the last swap is tested with the gate open.
        for (const char* path : {"lock.s1", "lock.s2", "lock.s1", "lock.s2"}) tap(path);
        EXPECT_TRUE(isSet(opened));
    }
}

}  // namespace
}  // namespace levels::test
