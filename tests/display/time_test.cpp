/*
 * Advances a simulated clock by hand to check delays, repeating timers, tweens and playing clips.
 * Whatever falls due runs inside wait(), so the log can be read as soon as it returns. Timers and
 * tweens belong to a scene and stop with it, while the clock is shared by the scenes on a stage.
 */
#include "tests/display/stage_fixture.h"

namespace display {
namespace {

class Time : public StageFixture {
protected:
    Clip& root =
        show({.frameCount = 2,
              .placements = {art.child("box", {.className = "logs", .frameCount = 3}, {1})}});
    Clip& box = root.child("box");

    // Drops the notes made while the scene was being shown.
    Time() { happened(); }
};

TEST_F(Time, DelaysDueTogetherRunInTheOrderTheyWereSetAndMayCancelEachOther) {
    TimerId doomed = 0;
    scene->after(200ms, note("set first"));
    // Set at 100 ms for another 100 ms, this falls due at 200 ms like the others but was set after
    // them, so it runs last.
    scene->after(100ms, [&] { scene->after(100ms, note("set last")); });
    // Captured by reference, because doomed gets its value only on the next line.
    scene->after(200ms, [&] { scene->cancel(doomed); });
    doomed = scene->after(200ms, note("cancelled"));
    scene->after(200ms, note("set next"));
    wait(199ms);
    EXPECT_THAT(happened(), IsEmpty());
    wait(1s);
    EXPECT_THAT(happened(), ElementsAre("set first", "set next", "set last"));
}

TEST_F(Time, ARepeatingTimerCatchesUpAndCanCancelItself) {
    int ticks = 0;
    TimerId timer = 0;
    timer = scene->every(1s, [&] {
        if (++ticks == 3) scene->cancel(timer);
    });
    EXPECT_TRUE(stage.settled());
    wait(2500ms);
    EXPECT_EQ(ticks, 2);
    // Two ticks have passed at 2.5 s and the third is due at 3 s.
    EXPECT_EQ(stage.clock().untilNext(), 500ms);
    wait(10s);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Time, ADelayOutlivesItsClipsPlaceAndLeavesTheSuccessorAlone) {
    // Watches the old box without keeping it alive. The delay's own shared pointer does that until
    // the delay has run.
    const std::weak_ptr<Clip> old = box.weak_from_this();
    scene->after(1s, [clip = box.shared_from_this()] { clip->gotoAndPlay(2); });
    root.gotoAndStop(2);
    root.gotoAndStop(1);
    happened();

    wait(2s);
    EXPECT_THAT(happened(), ElementsAre("box@2", "box@3"));
    EXPECT_EQ(root.child("box").currentFrame(), 1);
    EXPECT_TRUE(old.expired());
}

TEST_F(Time, ATweenEasesOutAndCompletesOnceExactlyAtItsTarget) {
    scene->tween(
        box,
        {.position = Point{100, 0}, .alpha = 0, .duration = 500ms, .onComplete = note("done")});
    wait(251ms);
    // About halfway through the time, the tween has covered three quarters of the way: 75 of 100,
    // and alpha from 1 to 0.25. A linear one would give 50 and 0.5.
    EXPECT_NEAR(box.position().x, 75, 0.1);
    EXPECT_NEAR(box.alpha(), 0.25, 0.01);
    EXPECT_FALSE(stage.settled());

    wait(249ms);
    EXPECT_EQ(box.position(), (Point{100, 0}));
    EXPECT_EQ(box.scaleX(), 1);
    EXPECT_TRUE(stage.settled());
    EXPECT_THAT(happened(), ElementsAre("done"));
}

TEST_F(Time, ANewTweenTakesOverFromWhereTheOldOneIsAndACompletionMayStartAnother) {
    scene->tween(box, {.scaleX = 0, .duration = 1s, .onComplete = note("replaced")});
    wait(300ms);
    const double reached = box.scaleX();
    const auto fade = [&] { scene->tween(box, {.alpha = 0.5, .duration = 1s}); };
    scene->tween(box, {.scaleX = 2, .duration = 1s, .onComplete = fade});
    EXPECT_EQ(box.scaleX(), reached);

    // Long enough for the second tween and for the fade that its completion starts, one second
    // each.
    wait(2s);
    EXPECT_EQ(box.scaleX(), 2);
    EXPECT_EQ(box.alpha(), 0.5);
    EXPECT_THAT(happened(), IsEmpty());
}

TEST_F(Time, NothingOfAnEndedSceneRunsButOtherScenesGoOn) {
    Scene other(stage, emptySymbol());
    scene->after(10ms, [&] { scene->end(); });
    // Due at the same moment as the delay that ends the scene, but set after it, so it must not
    // run.
    scene->after(10ms, note("delay"));
    scene->every(1s, note("timer"));
    scene->tween(box, {.alpha = 0, .duration = 1s, .onComplete = note("tween")});
    box.play();
    other.after(10ms, note("other"));
    wait(10ms);

    // Work given to a scene that has already ended must be ignored as well.
    scene->after(0ms, note("late delay"));
    scene->tween(box, {.onComplete = note("late tween")});
    EXPECT_FALSE(box.playing());
    box.gotoAndPlay(2);
    wait(5s);
    EXPECT_THAT(happened(), ElementsAre("other"));
    EXPECT_FALSE(root.onStage());
    EXPECT_EQ(stage.clock().untilNext(), std::nullopt);
}

}  // namespace
}  // namespace display
