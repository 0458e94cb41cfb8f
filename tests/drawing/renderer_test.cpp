/*
 * Draws small SVG texts and compares pixels, rows or whole pictures with values worked out from
 * the drawing. show() puts a drawing on the stage as a clip, while load() only yields its symbol;
 * the optional second text holds definitions that the first refers to. colourAt() and redAt() draw
 * at the fixture's current width and height, so a test sets these before it looks. misses()
 * concerns the latest draw alone and must be read before the next one.
 */
#include "tests/drawing/svg_fixture.h"

namespace drawing {
namespace {

using Rendering = SvgFixture;
using display::Clip;
using namespace std::chrono_literals;

TEST_F(Rendering, PaintPassesThroughGroupsUsesAndClipsAcrossFiles) {
    addFile("kit/parts.svg", R"svg(
        <style>/* Its own. */ .item, circle { fill: blue } rect { fill-opacity: 1 }</style>
        <linearGradient id='base'><stop stop-color='red'/></linearGradient>
        <linearGradient id='paint' xlink:href='parts.svg#base'/>
        <rect id='bare' width='10' height='10'/>
        <g id='tinted'><use href='#bare' fill='currentColor' data-name='inner'/></g>
        <use id='styled' class='big item' fill='red' href='#bare'/>
        <use id='inline' class='item' style='fill: lime' href='#bare'/>
        <use id='shaded' href='#bare' fill='url(#paint)'/>)svg");
    // Both files define "paint" and style the class "item", each differently, so the colour shows
    // which file a name was looked up in.
    const std::string own = R"(<style>.item { fill: white }</style>
        <linearGradient id='paint'><stop stop-color='lime'/></linearGradient>)";
    // References and class names belong to the file that writes them: "bare" with this file's
    // "item" is white, but "styled" brings its own and is blue. Likewise "paint" is lime when
    // named here and red when named by "shaded". A style sheet beats the fill attribute, an inline
    // style beats both, and the nearest color decides what currentColor means.
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"<g color='red'><use href='../kit/parts.svg#tinted' data-name='a'/></g>", red},
        {"<g color='red'><use href='../kit/parts.svg#tinted' color='lime'/></g>", lime},
        {"<use href='../kit/parts.svg#tinted' color='blue' data-still='1'/>", blue},
        {"<use href='../kit/parts.svg#bare' class='item' data-name='a'/>", white},
        {"<use href='../kit/parts.svg#styled' class='item'/>", blue},
        {"<use href='../kit/parts.svg#inline'/>", lime},
        {"<use href='../kit/parts.svg#bare' fill='url(#paint)' data-name='a'/>", lime},
        {"<g><path fill='url(#paint)'/><use href='../kit/parts.svg#shaded'/></g>", red},
    };
    for (const auto& [content, colour] : cases) {
        show(content, own);
        EXPECT_EQ(colourAt(5, 5), colour) << content;
    }
}

TEST_F(Rendering, CropsAndOpacityHoldForFramesAndStills) {
    Clip& root = show(R"svg(
        <g clip-path='url(#crop)' transform='translate(100)'>
          <use href='#lamp' data-still='2' data-frames='1'/><use href='#lamp' data-still='1' data-frames='2'/>
        </g>
        <svg x='200' width='10' height='10' viewBox='0 0 1 1'><use href='#box' fill='red'/></svg>
        <g opacity='.5' transform='translate(300)'><use href='#box' fill='blue'/><use href='#box' fill='red'/></g>)svg",
                      R"(
        <clipPath id='crop'><rect width='10' height='10'/></clipPath>
        <rect id='box' width='50' height='50'/>
        <g id='lamp'><use href='#box' fill='red' data-frames='1'/>
          <g data-frames='2' data-name='bulb'>
            <use href='#box' fill='lime' data-frames='1'/><use href='#box' fill='blue' data-frames='2'/></g>
          <use href='#box' fill='white' data-name='spare' visibility='hidden'/></g>)");
    // Frame 1 shows the lamp as it is on its frame 2, where the bulb stands on its own first
    // frame, lime. The crop ends at 110 although the box is 50 wide.
    EXPECT_EQ(colourAt(109, 5), lime);
    EXPECT_EQ(colourAt(110, 5), black);
    // The viewBox enlarges the box to 500 pixels, but the inner svg cuts it off after 10.
    EXPECT_EQ(colourAt(209, 5), red);
    EXPECT_EQ(colourAt(210, 5), black);
    // The red box covers the blue one before the group is faded, leaving half red on black. Fading
    // each box separately would let blue shine through.
    EXPECT_EQ(colourAt(349, 49), 0x800000);
    root.gotoAndStop(2);
    EXPECT_EQ(colourAt(109, 5), red);
}

TEST_F(Rendering, ADrawingLargeEnoughForSeveralThreadsKeepsItsOrderAndItsGroups) {
    // Each rectangle starts one pixel further right than the one before and covers the rest of it.
    // Pixel 40 therefore shows red 40, and any rectangle painted out of order would change the
    // value.
    const auto stairs = [](int y) {
        std::string steps;
        for (int step = 0; step < 250; ++step) {
            steps += "<rect x='" + std::to_string(step) + "' y='" + std::to_string(y) +
                     "' width='999' height='300' fill='rgb(" + std::to_string(step) + ",0,0)'/>";
        }
        return steps;
    };
    show(stairs(0) + "<g opacity='.5'>" + stairs(300) + "</g>");
    const auto* solid = rowOf<std::uint32_t>(draw().surface(), 100);
    const auto* faded = rowOf<std::uint32_t>(draw().surface(), 400);
    for (int step = 0; step < 250; ++step) {
        ASSERT_EQ(solid[step] >> 16 & 0xFF, step);
        // The lower stairs are faded as one group over black, so each step has half its red, give
        // or take rounding.
        ASSERT_NEAR(faded[step] >> 16 & 0xFF, step / 2.0, 1);
    }
}

TEST_F(Rendering, EdgesAreSharpAndInPlaceAtAnyWindowSize) {
    // The white rectangle starts at 4 * (260 - 100) = 640 and 4 * (140 - 50) = 360 and measures
    // 320 by 180. On a stage of 1280 by 720 it reaches from the middle to three quarters both
    // ways, which gives the pixels below for any window.
    show(R"svg(<rect width='100%' height='100%' fill='blue'/>
        <g transform='scale(4) translate(-100 -50)' data-name='near'>
          <rect x='260' y='140' width='80' height='45' fill='white'/></g>)svg");
    // The last size has quite different proportions, so each axis has to be scaled by itself.
    for (const auto& size : {std::pair{1920, 1080}, {1364, 768}, {500, 900}}) {
        std::tie(width, height) = size;
        EXPECT_EQ(colourAt(width / 2, height / 2), white);
        EXPECT_EQ(colourAt(width / 2 - 1, height / 2), blue);
        EXPECT_EQ(colourAt(width * 3 / 4 - 1, height * 3 / 4 - 1), white);
        EXPECT_EQ(colourAt(width * 3 / 4 - 1, height * 3 / 4), blue);
        EXPECT_EQ(colourAt(width - 1, height - 1), blue);
    }
}

TEST_F(Rendering, AFileAddedAgainServesLaterSymbolsAndMayHoldAnImage) {
    // The show() below replaces room/main.svg with a version that has no box. The symbol loaded
    // here must go on drawing the old one.
    const display::Symbol& earlier =
        load("<use href='main.svg#box'/>", "<rect id='box' width='9' height='9' fill='lime'/>");
    // One red pixel.
    Clip& root = show(
        "<image x='20' width='40' height='40' "
        "href='data:image/"
        "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/"
        "pLvAAAAAElFTkSuQmCC'/>");
    root.addChild(earlier, "earlier");
    EXPECT_EQ(colourAt(40, 20), red);
    EXPECT_EQ(colourAt(5, 5), lime);
}

TEST_F(Rendering, ATextFieldShowsItsClipsWordsInPlaceOfItsOwn) {
    Clip& field = show(R"(<g font-size='40' fill='white'>
        <text y='50' data-name='field'><tspan>1</tspan> <tspan>2</tspan></text></g>)")
                      .child("field");
    // Returns the column just past the last inked pixel of row 36, which crosses the digits above
    // their baseline at 50, or 0 if the row is black.
    const auto inkWidth = [&] {
        const auto* row = rowOf<std::uint32_t>(draw().surface(), 36);
        int right = width;
        while (right > 0 && (row[right - 1] & white) == black) --right;
        return right;
    };
    const int own = inkWidth();
    field.setText("1 2");
    // The same words set by code must be as wide as the two spans with the space between them.
    EXPECT_EQ(inkWidth(), own);
    // Signs that mean something in markup must be drawn as plain characters.
    field.setText("<1 & 2 & 3>");
    EXPECT_GT(inkWidth(), 3 * own);
    field.setText("");
    EXPECT_EQ(inkWidth(), 0);
}

TEST_F(Rendering, CentredTextStaysCentredBesideAStretchedShapeAndInASqueezedClip) {
    const std::string text =
        "<text x='300' y='50' font-size='40' text-anchor='middle' fill='white'>HHHH</text>";
    // The stretched rectangle covers rows 100 to 117, away from the row measured, so it can affect
    // the result only by disturbing the text. In the squeezed clip the centre moves from 300 to
    // 150.
    const std::pair<std::string, int> cases[] = {
        {"<rect y='50' width='9' height='9' transform='scale(8 2)'/>" + text +
             "<g data-name='clip'/>",
         300},
        {"<g data-name='sign' transform='matrix(.5 0 0 1 0 0)'>" + text + "</g>", 150},
    };
    for (const auto& [content, centre] : cases) {
        show(content);
        const auto* row = rowOf<std::uint32_t>(draw().surface(), 30);
        // The letters are symmetrical, so the middle between the first and last inked columns is
        // the centre of the text.
        std::vector<int> inked;
        for (int x = 0; x < width; ++x) {
            if ((row[x] & white) != black) inked.push_back(x);
        }
        ASSERT_FALSE(inked.empty()) << content;
        EXPECT_NEAR((inked.front() + inked.back()) / 2.0, centre, 2) << content;
    }
}

TEST_F(Rendering, ThePictureIsTheSameWhateverWasDrawnBefore) {
    std::string rings;
    for (int ring = 0; ring < 300; ++ring) {
        rings += "<circle cx='" + std::to_string(ring * 7 - 400) + "' cy='333' r='301' " +
                 "fill='url(#shade)' stroke='red' stroke-width='1.3'/>";
    }
    Clip& clip = show("<g data-name='rings' transform='rotate(3)'>" + rings + "</g>",
                      R"(<radialGradient id='shade'><stop stop-color='lime' stop-opacity='.1'/>
                         <stop offset='1' stop-color='blue' stop-opacity='.3'/></radialGradient>)")
                     .child("rings");
    // Ends at 0, where a renderer that has drawn the other positions must agree with a new one.
    for (const double x : {900, 470, 130, 0}) {
        clip.setPosition({x, x / 2});
        draw();
    }
    const auto bytes = [](const Picture& picture) {
        return std::vector(picture.pixels(), picture.pixels() + bytesOf(picture.surface()));
    };
    // Compares every byte without tolerance; the many translucent, overlapping rings would make a
    // small difference in blending add up.
    EXPECT_TRUE(bytes(draw()) == bytes(Renderer(library).draw(stage, width, height)));
}

TEST_F(Rendering, AGlowFadesOutsideTheOutlineScalesWithTheWindowAndIsKept) {
    Clip& icon = show(R"(<g data-name='icon'>
        <rect x='100' y='100' width='60' height='60' fill='blue'/>
        <rect x='400' y='100' width='60' height='60' fill='blue' data-frames='2'/></g>)")
                     .child("icon");
    icon.setGlow({{.colour = red, .blurX = 7, .blurY = 7, .strength = 2, .quality = 3}});
    EXPECT_EQ(colourAt(100, 130), blue);
    // The outline starts at 100, so 99 is the first pixel outside it, 95 the fifth and 88 the
    // twelfth, where the glow has ended. Below the icon, row 164 is also the fifth, hence the same
    // strength.
    const int near = redAt(99, 130);
    const int far = redAt(95, 130);
    EXPECT_GT(near, 200);
    EXPECT_THAT(far, testing::AllOf(testing::Gt(20), testing::Lt(90)));
    EXPECT_NEAR(redAt(130, 164), far, 1);
    EXPECT_EQ(colourAt(88, 130), black);

    icon.setPosition({10, 0});
    // The icon moved by 10, so this is the spot that was at 95. The kept glow is reused, with
    // nothing rasterised again.
    EXPECT_EQ(redAt(105, 130), far);
    EXPECT_EQ(renderer.misses(), 0);
    icon.gotoAndStop(2);
    // The second square exists on frame 2 only, so the glow has to follow the new outline: 400 +
    // 10 - 5 = 405.
    EXPECT_EQ(redAt(405, 130), far);

    width *= 3;
    height *= 3;
    // Each old pixel now covers three, and the added 1 picks the middle one.
    EXPECT_NEAR(redAt(105 * 3 + 1, 130 * 3), far, 4);
}

TEST_F(Rendering, ATweenRasterisesOnceAndEndsSharp) {
    std::tie(width, height) = std::pair{1920, 1080};
    Clip& panel =
        show("<rect width='200' height='200' fill='white' data-name='panel'/>").child("panel");
    // Plays a tween tick by tick, drawing at each one, and returns the misses of all those draws
    // together.
    const auto missesDuring = [&](display::Tween tween) {
        tween.duration = 500ms;
        scene->tween(panel, tween);
        int misses = 0;
        while (!stage.settled()) {
            stage.clock().advance(display::displayTick);
            draw();
            misses += renderer.misses();
            // The window has 1920 / 1280 = 1.5 pixels per stage unit. The checks keep two pixels
            // away from the panel's right edge because it may be soft while it moves.
            const int right = static_cast<int>(1.5 * (panel.position().x + 200 * panel.scaleX()));
            EXPECT_EQ(colourAt(right - 2, 100), white);
            EXPECT_EQ(colourAt(right + 2, 100), black);
        }
        return misses;
    };
    EXPECT_EQ(missesDuring({.position = display::Point{400, 0}}), 1);
    // Starts the next tween from a panel with no width, which must draw nothing and still grow
    // with a single miss.
    panel.setScaleX(0);
    EXPECT_EQ(colourAt(600, 100), black);
    EXPECT_EQ(missesDuring({.scaleX = 0.7}), 1);
    // The edge ends at 1.5 * (400 + 200 * 0.7) = 810, so the change from white to black must fall
    // exactly between these two pixels.
    EXPECT_EQ(colourAt(809, 100), white);
    EXPECT_EQ(colourAt(810, 100), black);
}

TEST_F(Rendering, TheLastEightViewsAreKeptInBoundedMemoryAndNothingOffScreen) {
    // Starts at 1300, to the right of the stage, so it must not add a miss to any view.
    std::string views = "<rect x='1300' width='900' height='700' data-name='aside'/>";
    for (int view = 1; view <= 30; ++view) {
        views += "<circle r='5000' fill='url(#shade)' data-frames='" + std::to_string(view) + "'/>";
    }
    // The circle's box is 10000 wide and starts at -5000, so the gradient runs from x = 0 to x =
    // 1270, and the last column of the stage is pure red.
    Clip& root = show(views, R"(<linearGradient id='shade' x1='.5' x2='.627'>
        <stop stop-color='blue'/><stop offset='1' stop-color='red'/></linearGradient>)");
    for (int view = 1; view <= 30; ++view) {
        root.gotoAndStop(view);
        draw();
        EXPECT_EQ(renderer.misses(), 1);
    }
    // One view of 1280 by 720 at four bytes a pixel takes 3,686,400 bytes. Thirty would need about
    // 110 million, so the older ones must have been dropped.
    EXPECT_THAT(renderer.cachedBytes(),
                testing::AllOf(testing::Gt(25'000'000), testing::Lt(30'000'000)));
    // Eight views before the last one, and still there without a miss.
    root.gotoAndStop(22);
    EXPECT_EQ(colourAt(1279, 719), red);
    EXPECT_EQ(renderer.misses(), 0);
}

}  // namespace
}  // namespace drawing
