/*
 * Presses, releases and hit-tests a small stage, and checks which handlers run and in what order.
 * Handlers write words into the fixture's log, and happened() empties that log as it returns it,
 * so each expectation covers only what came after the previous one. The cover exists on frame 2
 * alone; tests that stay on frame 1 deal with just the door and its knob.
 */
#include "tests/display/stage_fixture.h"

namespace display {
namespace {

// Lies inside the door as well as the knob, since the knob is the door's child; onDoor is outside
// the knob's 20 by 20 square.
constexpr Point onKnob{10, 10};
constexpr Point onDoor{80, 80};

/// A door with a knob, and on frame 2 a cover without a handler over both.
class Taps : public StageFixture {
protected:
    // Declaration order matters: door and knob are looked up through root, so they must stay below
    // it.
    Clip& root = show(
        {.frameCount = 3,
         .placements = {
             art.child(
                 "door",
                 {.placements = {art.shape({0, 0, 100, 100}),
                                 art.child("knob", {.placements = {art.shape({0, 0, 20, 20})}})}},
                 {1, 2}),
             art.child("cover", {.placements = {art.shape({0, 0, 200, 200})}}, {2})}});
    // Refers to the door built by the first visit to frame 1. After frame 3 has removed it, its
    // successor must be looked up through root again.
    Clip& door = root.child("door");
    Clip& knob = door.child("knob");
};

TEST_F(Taps, BubbleFromTheClipToEachEnclosingOne) {
    root.on(Pointer::Click, "a", note("root click"));
    door.on(Pointer::Press, "a", note("door press"));
    knob.on(Pointer::Press, "a", note("knob press"));
    knob.on(Pointer::Click, "a", note("knob click"));
    tap(onKnob);
    EXPECT_THAT(happened(), ElementsAre("knob press", "door press", "knob click", "root click"));
    tap(onDoor);
    EXPECT_THAT(happened(), ElementsAre("door press", "root click"));
}

TEST_F(Taps, ClickOnlyWhatWasUnderBothThePressAndTheRelease) {
    knob.on(Pointer::Click, "a", note("knob"));
    door.on(Pointer::Click, "a", note("door"));
    // The second release has no press before it and must add nothing.
    stage.press(onDoor);
    stage.release(onKnob);
    stage.release(onKnob);
    EXPECT_THAT(happened(), ElementsAre("door"));
}

TEST_F(Taps, StopAtACoverAtAnyAlphaUnlessItIsHidden) {
    door.on(Pointer::Press, "a", note("door"));
    root.gotoAndStop(2);
    // The cover is the door's sibling, so a tap on it bubbles to root and bypasses the door.
    root.child("cover").setAlpha(0);
    tap(onKnob);
    EXPECT_THAT(happened(), IsEmpty());
    EXPECT_FALSE(stage.buttonAt(onKnob));

    root.child("cover").setVisible(false);
    tap(onKnob);
    EXPECT_THAT(happened(), ElementsAre("door"));
    EXPECT_TRUE(stage.buttonAt(onKnob));
}

TEST_F(Taps, FollowAClipThatIsMovedAndScaled) {
    door.setPosition({300, 0});
    door.setScaleX(2);
    // 335 is 300 + 2 * 17.5, so the point is at 17.5 inside the knob; without the scaling it would
    // be at 35, beyond its edge.
    EXPECT_EQ(stage.clipAt({335, 10}), &knob);
    EXPECT_EQ(stage.clipAt(onKnob), nullptr);
}

TEST_F(Taps, GoOnBubblingWhenAHandlerRemovesItsOwnClipButDoNotClickItsSuccessor) {
    knob.on(Pointer::Press, "leave", [&](Clip& self) {
        // Frame 3 has no door, so the return to frame 1 builds a new door and knob under the same
        // point before the release.
        root.gotoAndStop(3);
        root.gotoAndStop(1);
        root.child("door.knob").on(Pointer::Click, "a", note("new knob"));
        self.off();
        log.push_back(self.name());
    });
    door.on(Pointer::Press, "a", note("old door"));
    root.on(Pointer::Press, "a", note("root"));
    tap(onKnob);
    EXPECT_THAT(happened(), ElementsAre("knob", "old door", "root"));
}

TEST_F(Taps, RunAHandlerOnceHoweverOftenItWasAttached) {
    knob.on(Pointer::Press, "open", note("open"));
    // The name is already in use, so the first handler stays and this one is dropped.
    knob.on(Pointer::Press, "open", note("open again"));
    knob.on(Pointer::Press, "creak", note("creak"));
    tap(onKnob);
    EXPECT_THAT(happened(), ElementsAre("open", "creak"));

    knob.off("open");
    tap(onKnob);
    EXPECT_THAT(happened(), ElementsAre("creak"));
    knob.off("creak");
    EXPECT_FALSE(stage.buttonAt(onKnob));
}

TEST_F(Taps, ReachNothingMoreOfASceneThatAHandlerEnded) {
    knob.on(Pointer::Press, "quit", [&](Clip&) { scene->end(); });
    door.on(Pointer::Press, "a", note("door"));
    // The stage's root is outside the scene, so the press still reaches it.
    stage.root().on(Pointer::Press, "a", note("stage"));
    tap(onKnob);
    EXPECT_THAT(happened(), ElementsAre("stage"));
}

}  // namespace
}  // namespace display
