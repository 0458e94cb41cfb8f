/*
 * Sends clips from frame to frame and checks which children exist, which scripts run and in what
 * order, and when a redraw is due. Clips of the class "logs" note each script run as "name@frame";
 * the scene's root has an empty name and shows up as "@1" or "@2". Defects land in the same log,
 * so an unexpected report also makes an ElementsAre check fail.
 */
#include "tests/display/stage_fixture.h"

namespace display {
namespace {

using Timeline = StageFixture;
using testing::HasSubstr;

TEST_F(Timeline, GoToRunsChildrenInsideOutThenItsOwnScriptBeforeItReturns) {
    const Symbol box{.className = "logs", .placements = {art.child("lid", {.className = "logs"})}};
    Clip& root =
        show({.className = "logs",
              .frameCount = 2,
              .placements = {art.child("kept", {.className = "logs"}), art.child("box", box, {2}),
                             art.child("jar", {.className = "logs"}, {2})}});
    EXPECT_THAT(happened(), ElementsAre("kept@1", "@1"));

    root.gotoAndStop(2);
    // The lid is inside the box and so comes first, the jar follows in placement order, and the
    // parent is last. "kept" was already there and stays silent.
    EXPECT_THAT(happened(), ElementsAre("lid@1", "box@1", "jar@1", "@2"));

    // Going to the current frame runs the clip's own script again but leaves its children alone.
    root.gotoAndStop(2);
    EXPECT_THAT(happened(), ElementsAre("@2"));
}

TEST_F(Timeline, AChildsScriptFindsItsLaterSiblingsAndMaySendTheParentOn) {
    const ClipClass redirects = [](Clip& built) {
        built.setFrameScript([](Clip& clip, int) {
            // The children of a frame are all in place before the first of their scripts runs.
            EXPECT_NE(clip.parent()->find("skipped"), nullptr);
            clip.parent()->gotoAndStop(3);
        });
    };
    Clip& root = show({.className = "logs",
                       .frameCount = 3,
                       .placements = {art.child("first", {.className = "redirects"}, {2}),
                                      art.child("skipped", {.className = "logs"}, {2}),
                                      art.child("stays", {.className = "logs"}, {2, 3})}},
                      {{"redirects", redirects}});
    happened();

    root.gotoAndStop(2);
    // The redirect happens before the later siblings have run. "skipped" is gone by then, "stays"
    // is also on frame 3 and runs once, and the root's script for frame 2 is passed over.
    EXPECT_THAT(happened(), ElementsAre("stays@1", "@3"));
}

TEST_F(Timeline, AChildKeepsItsStateOverItsFramesAndIsRebuiltWhenItReturns) {
    Clip& root = show({.frameCount = 3,
                       .placements = {art.child("door", {.frameCount = 2}, {1, 2}),
                                      art.child("twin", {.frameCount = 2}, {1}),
                                      art.child("twin", {.frameCount = 2}, {2})}});
    // Holds the door so that it can still be questioned after frame 3 has taken it off the stage.
    const auto door = root.child("door").shared_from_this();
    door->gotoAndStop(2);
    root.child("twin").gotoAndStop(2);

    root.gotoAndStop(2);
    EXPECT_EQ(root.find("door"), door.get());
    EXPECT_EQ(door->currentFrame(), 2);
    EXPECT_EQ(root.child("twin").currentFrame(), 1);

    root.gotoAndStop(3);
    EXPECT_FALSE(door->onStage());
    root.gotoAndStop(1);
    EXPECT_EQ(root.child("door").currentFrame(), 1);
}

TEST_F(Timeline, AClassStartsFromThePlacementAndHasTheLastWord) {
    Placement placed = art.child("shy", {.className = "hides"});
    // The e of the transform is its shift in x. The class must find it applied already, and
    // nothing may undo the hiding afterwards.
    placed.transform = {.e = 30};
    const ClipClass hides = [](Clip& clip) {
        EXPECT_EQ(clip.position().x, 30);
        clip.setVisible(false);
    };
    EXPECT_FALSE(show({.placements = {placed}}, {{"hides", hides}}).child("shy").visible());
}

TEST_F(Timeline, ChildrenAddedByCodeKeepTheirOrderOnEveryFrame) {
    Clip& root = show({.frameCount = 2, .placements = {art.child("placed", {})}});
    root.addChildBehind(emptySymbol(), "behind");
    root.addChildBehind(emptySymbol(), "hindmost");
    root.addChild(emptySymbol(), "top");

    root.gotoAndStop(2);
    // Layers are listed from back to front. Each clip added behind goes below everything present,
    // so the second one ends up hindmost.
    for (const Clip::Layer& layer : root.layers()) log.push_back(layer.child->name());
    EXPECT_THAT(happened(), ElementsAre("hindmost", "behind", "placed", "top"));
}

TEST_F(Timeline, ClipsPlayTwentyFramesASecondAndOnlyLoopWhileOnTheStage) {
    Clip& root = show(
        {.frameCount = 2,
         .placements = {art.child("once", {.frameCount = 3, .play = Symbol::Play::Once}),
                        art.child("loop", {.frameCount = 3, .play = Symbol::Play::Loop}, {1})}});
    // At 50 ms a frame, frame 3 is reached at 100 ms and the loop returns to frame 1 at 150 ms.
    wait(149ms);
    EXPECT_EQ(root.child("loop").currentFrame(), 3);
    wait(1ms);
    EXPECT_EQ(root.child("loop").currentFrame(), 1);
    EXPECT_EQ(root.child("once").currentFrame(), 3);
    EXPECT_FALSE(stage.settled());

    root.gotoAndStop(2);
    // The loop left with frame 1 and "once" has reached its end, so nothing is moving any more.
    EXPECT_TRUE(stage.settled());
    wait(1s);
    EXPECT_EQ(stage.clock().untilNext(), std::nullopt);
}

TEST_F(Timeline, WhatIsMissingIsReportedAndTheGameGoesOn) {
    Clip& root = show({.source = "room.svg#views", .frameCount = 2});
    // A missing child still yields a clip that can be used, so the caller needs no check of its
    // own.
    root.child("ghost").setAlpha(0);
    root.gotoAndStop("attic");
    root.gotoAndStop(3);
    EXPECT_THAT(happened(),
                ElementsAre(HasSubstr("ghost"), HasSubstr("attic"), HasSubstr("frame 3")));
    EXPECT_EQ(root.currentFrame(), 1);
}

TEST_F(Timeline, AnUnknownClassOnAnyFrameIsRefusedAtOnce) {
    const Symbol late{.source = "props.svg#safe", .className = "nobody"};
    // The child belongs to frame 2, yet showing frame 1 is enough to raise the error.
    EXPECT_THAT([&] { show({.frameCount = 2, .placements = {art.child("safe", late, {2})}}); },
                testing::ThrowsMessage<AssetError>(HasSubstr("props.svg#safe")));
}

TEST_F(Timeline, OnlyAChangeThatShowsAsksForARedraw) {
    Clip& box = show({.placements = {art.child("box", {.frameCount = 2})}}).child("box");
    // Clears the mark left by building the scene, as takeChanged() resets what it reports.
    stage.takeChanged();
    box.setAlpha(1);
    box.gotoAndStop(1);
    EXPECT_FALSE(stage.takeChanged());
    box.setVisible(false);
    EXPECT_TRUE(stage.takeChanged());
    // The box is hidden, so its new frame makes no visible difference.
    box.gotoAndStop(2);
    EXPECT_FALSE(stage.takeChanged());
}

}  // namespace
}  // namespace display
