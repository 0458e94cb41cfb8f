/*
 * Loads small hand-written SVG files and checks the symbols, placements and clips that come of
 * them. Structure is read straight from the symbol that load() returns, often through outlineOf(),
 * which reduces its placements to short strings. Where transforms, opacity and visibility matter,
 * show() puts the clip on the stage and pixels are read back.
 */
#include "tests/drawing/svg_fixture.h"

namespace drawing {
namespace {

using Symbols = SvgFixture;
using display::Matrix;
using display::Placement;
using display::Symbol;
using testing::ElementsAre;
using testing::Pair;

/// Each placement as "name:frames", with "~" for a shape.
std::vector<std::string> outlineOf(const Symbol& symbol) {
    std::vector<std::string> outline;
    for (const Placement& placement : symbol.placements) {
        // Frame numbers are joined without a separator, so they must stay below 10 to be readable.
        // No frames after the colon means no limit, and a clip without a name leaves just ":".
        std::string& entry = outline.emplace_back((placement.symbol ? placement.name : "~") + ':');
        for (const int frame : placement.frames) entry += std::to_string(frame);
    }
    return outline;
}

// Frame 5 lies outside the group's 2-4,6, so that path yields no placement, while "4-" in the same
// group leaves 4 and 6. The 9 counts only on the timeline of `late`: 6 frames outside, 9 inside.
TEST_F(Symbols, RunsBreakAtClipsAndAtChangesOfFramesAndNestedFramesIntersect) {
    const Symbol& symbol = load(R"(
        <path/><circle/>
        <g data-frames='2-4,6'>
          <path/>
          <g data-frames='4-' data-name='late'><path data-frames='9'/></g>
          <path data-frames='5'/>
        </g>
        <path data-frames='3-'/>)");
    EXPECT_EQ(symbol.frameCount, 6);
    EXPECT_THAT(outlineOf(symbol), ElementsAre("~:", "~:2346", "late:46", "~:3456"));
    EXPECT_EQ(symbol.placements[2].symbol->frameCount, 9);
}

// The still takes only the frame `open` of `book`, where `leaf` becomes part of a shape instead of
// a clip. The path on frame 7 does not lengthen the symbol, which keeps the 2 frames of its own
// labels.
TEST_F(Symbols, APlainUseBringsItsLabelsAndClipsButAStillBringsNone) {
    addFile("room/pages.svg", R"(
        <g id='far' data-label='far'><g data-name='door'/></g>
        <g id='book'><g data-label='shut'/><g data-label='open'><path data-name='leaf'/></g>
          <path data-frames='7'/></g>)");
    const Symbol& symbol = load(R"(
        <use href='pages.svg#far'/>
        <g data-label='near'><use href='pages.svg#book' data-still='open'/></g>)");
    EXPECT_EQ(symbol.frameCount, 2);
    EXPECT_THAT(symbol.labels, ElementsAre(Pair("far", 1), Pair("near", 2)));
    EXPECT_THAT(outlineOf(symbol), ElementsAre("door:1", "~:2"));
}

TEST_F(Symbols, AUseTakesTheClassLengthAndPlayOfItsTargetUnlessItHasItsOwn) {
    const Symbol& symbol =
        load(R"(
        <use href='#flame'/>
        <use href='#flame' data-name='own' data-class='pilot' data-length='2' data-play='once'/>)",
             "<g id='flame' data-class='fire' data-length='4' data-play='loop'/>");
    // Asserted, because traits() indexes both placements.
    ASSERT_THAT(outlineOf(symbol), ElementsAre(":", "own:"));
    const auto traits = [&](int index) {
        const Symbol& child = *symbol.placements[index].symbol;
        return std::tuple(child.className, child.frameCount, child.play, child.placements.size());
    };
    EXPECT_EQ(traits(0), std::tuple("fire", 4, Symbol::Play::Loop, 0));
    EXPECT_EQ(traits(1), std::tuple("pilot", 2, Symbol::Play::Once, 0));
}

TEST_F(Symbols, AClipIsPlacedByItselfAndThePlainGroupsAroundIt) {
    display::Clip& root = show(R"svg(
        <g transform='scale(2)translate(5-10)' opacity='.5'>
          <use href='#lid' x='10' y='20' opacity='.5' visibility='hidden' data-name='lid'/>
          <rect x='100' y='110' width='9' height='9' fill='#fff' data-name='pad'/>
        </g>)svg",
                               "<rect id='lid' transform='translate(7)' width='9' height='9' "
                               "fill='#fff'/>");
    display::Clip& lid = root.child("lid");
    // 2 * (5 + 10) = 30 and 2 * (-10 + 20) = 20. The target's own translate(7) stays inside the
    // clip.
    EXPECT_EQ(lid.transform(), (Matrix{2, 0, 0, 2, 30, 20}));
    EXPECT_EQ(lid.alpha(), 0.25);
    EXPECT_EQ(root.child("pad").position(), (display::Point{210, 200}));
    EXPECT_NEAR(redAt(211, 201), 128, 1);

    // The lid's rect starts at 30 + 2 * 7 = 44, so 45 lies on it and 43 beside it. Setting alpha
    // to 1 replaces the whole 0.25, the group's share included.
    EXPECT_EQ(colourAt(45, 21), black);
    lid.setVisible(true);
    lid.setAlpha(1);
    EXPECT_EQ(colourAt(45, 21), white);
    EXPECT_EQ(colourAt(43, 21), black);
}

// The scale and the far offset can leave rounding errors in the distance between the walls, which
// must not split the shape. The third frame differs only in an inherited colour.
TEST_F(Symbols, TheSameDrawingIsOneShapeAtAnyPlaceAndZoomButNotInAnotherColour) {
    const Symbol& symbol = load(R"svg(
        <g data-frames='1'><use href='#wall'/><use href='#wall' x='7'/></g>
        <g data-frames='2' transform='scale(3.3) translate(-280 -380)'>
          <use href='#wall'/><use href='#wall' x='7'/></g>
        <g data-frames='3' color='red'><use href='#wall'/><use href='#wall' x='7'/></g>)svg",
                                "<g id='wall'><path/><path/></g>");
    EXPECT_EQ(symbol.placements[0].shape, symbol.placements[1].shape);
    EXPECT_NE(symbol.placements[0].shape, symbol.placements[2].shape);
}

}  // namespace
}  // namespace drawing
