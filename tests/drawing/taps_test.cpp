/*
 * Checks which points of a drawing take a tap. The first test asks the stage for the clip at a
 * point, as a press would; the others take a placement's shape and ask the library for its bounds
 * and coverage under a given matrix.
 */
#include "tests/drawing/svg_fixture.h"

namespace drawing {
namespace {

using TapMasks = SvgFixture;

// Each case is tapped at (20, 20), the middle of the box. Two boxes in a group of opacity .2 stay
// at .2 together; fading each by itself would give 1 - .8 * .8 = .36 and pass. The crop ends at x
// = 10, and the 30 wide stroke around y = 10 reaches down to 25.
TEST_F(TapMasks, TakeWhatIsAQuarterOpaqueOrAHotspot) {
    const std::string kit = R"(
        <rect id='box' width='40' height='40'/>
        <g id='shadowed'><rect width='5' height='5'/><use href='#box' pointer-events='none'/></g>
        <clipPath id='crop'><rect width='10' height='40'/></clipPath>)";
    const std::pair<std::string, bool> cases[] = {
        {"<use href='#box' fill-opacity='.27'/>", true},
        {"<use href='#box' fill-opacity='.23'/>", false},
        {"<g opacity='.2'><use href='#box'/><use href='#box'/></g>", false},
        {"<use href='#box' data-name='clip' opacity='0'/>", true},
        {"<use href='#box' fill='none' stroke='red'/>", false},
        {"<use href='#box' clip-path='url(#crop)'/>", false},
        {"<use href='#box' fill='none' opacity='0' pointer-events='all'/>", true},
        {"<g pointer-events='all'><path/><rect width='40' height='40' fill='none'/></g>", true},
        {"<path d='M0 10h40' stroke-width='30' fill='none' pointer-events='all'/>", true},
        {"<g><path/><use href='#shadowed'/></g>", false},
        {"<g><path pointer-events='none'/><use href='#box' x='15'/></g>", true},
        {"<g pointer-events='none'><use href='#box' data-name='clip'/></g>", false},
        {"<g pointer-events='none'><path/><use href='#box' pointer-events='auto'/></g>", true},
    };
    for (const auto& [content, takesTaps] : cases) {
        show(content, kit);
        EXPECT_EQ(stage.clipAt({20, 20}) != nullptr, takesTaps) << content;
    }
}

// The matrix turns the disc a quarter and scales its radius to 93. Left is 200.4 - 93 = 107.4,
// rounded down to 107, right is 293.4, rounded up to 294; the top, -43, is cut off at 0.
TEST_F(TapMasks, FollowTheOutlineUnderAnyTransformWithinTightBounds) {
    const display::Placement disc = load("<circle r='30'/>").placements.at(0);
    const display::Matrix toStage = display::Matrix{0, 3.1, -3.1, 0, 200.4, 50} * disc.transform;
    const display::Rect bounds = library.tapBounds(disc.shape, toStage);
    EXPECT_EQ(bounds, (display::Rect{107, 0, 187, 143}));

    int wrong = 0;
    for (double y = -20.5; y < 200; ++y) {
        for (double x = 80.5; x < 320; ++x) {
            const double inside = 93 - std::hypot(x - 200.4, y - 50);
            const bool covers = library.covers(disc.shape, toStage, {x, y});
            wrong += covers && !bounds.contains({x, y});
            // Points within one pixel of the edge may fall either way.
            wrong += y > 0 && std::abs(inside) > 1 && covers != (inside > 0);
        }
    }
    EXPECT_EQ(wrong, 0);
    // A width scaled to zero leaves nothing to hit, and the matrix cannot be inverted.
    EXPECT_FALSE(library.covers(disc.shape, {.a = 0, .e = 200}, {200, 0}));
}

TEST_F(TapMasks, OfAFadedShapeAreNoLargerThanTheShape) {
    const display::Placement faded =
        load("<g><path/><rect x='10' y='10' width='40' height='40' opacity='.5'/></g>")
            .placements.at(0);
    // The rect is 40 wide, so at most 6 are left for margins.
    EXPECT_LE(library.tapBounds(faded.shape, faded.transform).width, 46);
}

}  // namespace
}  // namespace drawing
