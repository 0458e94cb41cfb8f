/*
 * Tests adverts drawn from local picture files on a real stage and renderer, by reading back
 * pixels and asking which clip lies at a point. The functions at the top build pictures in memory,
 * from plain bitmaps to small SVG files whose drawing grows out of all proportion to their size.
 * The fixture puts the adverts' root on the stage and moves the clock by hand. A table of costly
 * pictures then feeds one parameterised test, which expects one line of log, no advert, and a game
 * that can still show the next one.
 */
#include "platform/house_adverts.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "drawing/library.h"
#include "drawing/renderer.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using Kind = shell::AdvertClient::Kind;
using testing::HasSubstr;

/// Black at one bit a pixel: a few bytes a row in the file, four a pixel once decoded.
std::string blackPng(int width, int height) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Sends libpng's output to the string, which the callback gets back through the io pointer, so
    // no file is needed.
    png_set_write_fn(
        png, &bytes,
        [](png_structp png, png_bytep data, std::size_t size) {
            static_cast<std::string*>(png_get_io_ptr(png))
                ->append(reinterpret_cast<char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rounded up to whole bytes: a width of 20,000 takes 2,500. Zero bits are black in a greyscale
    // PNG, so one row serves for the whole height.
    std::vector<png_byte> row((width + 7) / 8);
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string greenJpeg(int width, int height) {
    GdkPixbuf* pixels = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    // The colour is given as RGBA, so this is opaque green.
    gdk_pixbuf_fill(pixels, 0x00FF00FF);
    gchar* buffer = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(pixels, &buffer, &size, "jpeg", nullptr, nullptr);
    // Copies the buffer, which GLib allocated and the caller must free.
    std::string bytes(buffer, size);
    g_free(buffer);
    g_object_unref(pixels);
    return bytes;
}

std::string dataUri(const std::string& type, const std::string& bytes) {
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string uri = "data:" + type + ";base64," + encoded;
    g_free(encoded);
    return uri;
}

std::string svg(const std::string& content) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="728" height="90">)" + content +
           "</svg>";
}

std::string repeated(int times, const std::string& text) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

std::string nestedGroups(int depth) {
    return svg(repeated(depth, "<g>") + R"(<rect width="9" height="9"/>)" +
               repeated(depth, "</g>"));
}

/// Each group uses the one before ten times.
std::string usesOfUses(int levels) {
    std::string groups = R"(<rect id="g0" width="1" height="1"/>)";
    // Each level multiplies the drawing by ten: two levels draw the first square 100 times, nine
    // draw it a thousand million times, from about a hundred elements in the file.
    for (int n = 1; n <= levels; ++n) {
        groups += "<g id=\"g" + std::to_string(n) + "\">" +
                  repeated(10, "<use href=\"#g" + std::to_string(n - 1) + "\"/>") + "</g>";
    }
    return svg("<defs>" + groups + "</defs><use href=\"#g" + std::to_string(levels) + "\"/>");
}

/// Each pattern fills ten squares with the one before, by a rule of the style sheet.
std::string patternsOfPatterns(int levels) {
    std::string rules;
    std::string patterns = R"(<pattern id="p0" width="4" height="4" patternUnits="userSpaceOnUse">)"
                           R"(<rect width="2" height="2"/></pattern>)";
    for (int n = 1; n <= levels; ++n) {
        const std::string number = std::to_string(n);
        // The link to the pattern before stands only in the style sheet, so a count that looked
        // just at the fill attributes of the squares would miss it.
        rules += ".c" + number + "{fill:url(#p" + std::to_string(n - 1) + ")}";
        patterns += "<pattern id=\"p" + number +
                    R"(" width="40" height="40" patternUnits="userSpaceOnUse">)" +
                    repeated(10, "<rect class=\"c" + number + R"(" width="30" height="30"/>)") +
                    "</pattern>";
    }
    return svg("<style>" + rules + "</style><defs>" + patterns +
               R"(</defs><rect width="728" height="90" fill="url(#p)" + std::to_string(levels) +
               ")\"/>");
}

/// At each corner of each path, a marker that holds such a path.
std::string markersOnMarkers(int levels) {
    // 300 short lines have 299 corners between them, and marker-mid draws at each. With two
    // levels, the path outside and those in m2 and m1 multiply to 299 x 299 x 299, about 26.7
    // million squares.
    const std::string corners = "M0 0" + repeated(300, "l1 0");
    std::string markers = R"(<marker id="m0"><rect width="1" height="1"/></marker>)";
    for (int n = 1; n <= levels; ++n) {
        markers += "<marker id=\"m" + std::to_string(n) + "\"><path d=\"" + corners +
                   "\" stroke=\"red\" marker-mid=\"url(#m" + std::to_string(n - 1) +
                   ")\"/></marker>";
    }
    return svg("<defs>" + markers + "</defs><path d=\"" + corners +
               "\" stroke=\"red\" marker-mid=\"url(#m" + std::to_string(levels) + ")\"/>");
}

/// A path of straight lines between points scattered over the banner, so that it crosses itself at
/// almost every line.
std::string tangle(int lines, const std::string& attributes = "") {
    // The seed is fixed, so that repeated runs draw the same picture.
    std::minstd_rand random(1);
    std::uniform_int_distribution<int> x(0, 727);
    std::uniform_int_distribution<int> y(0, 89);
    // After an L, each further pair of numbers is another line, so the letter is needed only once.
    std::string path = "M0 0L";
    for (int line = 0; line < lines; ++line) {
        path += std::to_string(x(random)) + ' ' + std::to_string(y(random)) + ' ';
    }
    return "<path d=\"" + path + R"(" fill="none" stroke="red" stroke-width="3" )" + attributes +
           "/>";
}

/// A picture that the game could not draw without crashing, ending, stalling or filling the
/// memory, and what the log gives as the cause.
struct CostlyPicture {
    // Also names the file and the test, so it may hold only letters, digits and underscores.
    std::string name;
    std::string cause;
    // Called by the test itself, so that a picture of many megabytes is built only when its own
    // case runs.
    std::string (*content)();
};

void PrintTo(const CostlyPicture& picture, std::ostream* out) {
    *out << picture.name;
}

class HouseAdvertsTest : public testing::Test {
protected:
    // Without this the adverts would be on no stage, and neither drawn nor found by clipAt().
    HouseAdvertsTest() { stage.root().addChild(adverts.root()); }

    const drawing::Picture& draw() { return renderer.draw(stage, 1280, 720); }

    std::uint32_t colourAt(int x, int y) {
        const drawing::Picture& picture = draw();
        std::uint32_t pixel = 0;
        // Rows are stride() bytes apart, which may be more than four times the width. The copy
        // avoids reading the bytes through a pointer of another type.
        std::memcpy(&pixel, picture.pixels() + y * picture.stride() + x * 4, sizeof pixel);
        // Drops the top byte, so that colours compare as plain 0x00FF00.
        return pixel & 0xFFFFFF;
    }

    void loadAndShow(const std::string& unit) {
        adverts.load(Kind::Interstitial, unit);
        // An interstitial isn't ready as soon as it is requested; it takes loadTime on the stage's
        // clock.
        stage.clock().advance(HouseAdverts::loadTime);
        adverts.show(Kind::Interstitial);
    }

    void tap(display::Point point) {
        stage.press(point);
        stage.release(point);
    }

    support::TempDir folder;
    // Half the size of the banner, so it has to be scaled up to fill it. The rectangle reaches far
    // beyond the picture on all sides, so paint would spill over the screen if the picture weren't
    // clipped.
    std::string greenStrip = folder.write("strip.svg", R"svg(
        <svg xmlns="http://www.w3.org/2000/svg" width="364" height="45">
          <linearGradient id="green"><stop stop-color="#0f0"/></linearGradient>
          <rect x="-500" y="-500" width="2000" height="2000" fill="url(#green)"/>
        </svg>)svg");
    drawing::Library library{LATCH_SOURCE_DIR "/assets"};
    // A defect that the stage reports fails the test that is running, even if the test checks
    // something else.
    display::Stage stage{library, [](const std::string& defect) { ADD_FAILURE() << defect; }};
    drawing::Renderer renderer{library};
    HouseAdverts adverts{stage, library};
};

TEST_F(HouseAdvertsTest, TheBannerFillsItsPlaceAtTheBottomCentreAndNoMore) {
    adverts.showBanner(greenStrip, 728, 90);

    // A banner of 728 x 90 centred at the bottom of 1280 x 720 starts at x = (1280 - 728) / 2 =
    // 276 and y = 630. This is its first pixel and the next its last; the points in the loop lie
    // four or so pixels outside.
    EXPECT_EQ(colourAt(276, 630), 0x00FF00);
    EXPECT_EQ(colourAt(1003, 719), 0x00FF00);
    for (const auto [x, y] : {display::Point{272, 700}, {1008, 700}, {640, 626}}) {
        EXPECT_NE(colourAt(x, y), 0x00FF00);
        EXPECT_EQ(stage.clipAt({x, y}), nullptr);
    }
}

TEST_F(HouseAdvertsTest, AnInterstitialLoadsCoversTheScreenClosesAndIsUsedUp) {
    adverts.load(Kind::Interstitial, greenStrip);
    stage.clock().advance(HouseAdverts::loadTime / 2);
    EXPECT_FALSE(adverts.isLoaded(Kind::Interstitial));
    adverts.load(Kind::Interstitial, greenStrip);  // Neither restarts it nor loads a second.
    stage.clock().advance(HouseAdverts::loadTime / 2);
    EXPECT_TRUE(adverts.isLoaded(Kind::Interstitial));
    EXPECT_FALSE(adverts.isLoaded(Kind::RewardedVideo));
    // Being loaded must not yet put anything in the way of the player's taps.
    EXPECT_EQ(stage.clipAt({640, 360}), nullptr);

    adverts.show(Kind::Interstitial);
    // A tap in the middle must not close the advert, as the next checks still find it there.
    tap({640, 360});
    EXPECT_EQ(colourAt(640, 360), 0x00FF00);
    EXPECT_NE(stage.clipAt({2, 2}), nullptr);
    EXPECT_NE(stage.clipAt({1277, 717}), nullptr);

    // The way to close lies 64 from the top and 64 from the right edge.
    tap({1216, 64});
    EXPECT_EQ(stage.clipAt({640, 360}), nullptr);
    // Closing must not start another load by itself, so even after a full loadTime nothing is
    // ready.
    stage.clock().advance(HouseAdverts::loadTime);
    EXPECT_FALSE(adverts.isLoaded(Kind::Interstitial));
}

TEST_F(HouseAdvertsTest, APictureMayBeABitmap) {
    loadAndShow(greenStrip);
    draw().writePng(folder.path() / "shot.png");
    // The interstitial must go before the check below, as it would show the same green at that
    // point.
    adverts.closeFullScreen();

    adverts.showBanner(folder.path() / "shot.png", 728, 90);
    EXPECT_EQ(colourAt(640, 675), 0x00FF00);
}

TEST_F(HouseAdvertsTest, AUnitWithoutAUsablePictureNeverFills) {
    const std::string dangling = R"(<svg><use href="#nothing"/></svg>)";
    for (const std::string unit :
         {std::filesystem::path(), folder.path() / "missing.svg", folder.write("a.svg", "<svg"),
          folder.write("b.svg", dangling)}) {
        testing::internal::CaptureStderr();
        adverts.showBanner(unit, 728, 90);
        loadAndShow(unit);
        const std::string warnings = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(adverts.root().layers().empty()) << unit;
        // An empty unit means that no advert is wanted and stays silent, while a file that can't
        // be used must be reported.
        EXPECT_EQ(warnings.empty(), unit.empty());
        EXPECT_THAT(warnings, testing::HasSubstr(unit));
    }
}

const CostlyPicture costlyPictures[] = {
    {"DeepNesting", "nest", [] { return nestedGroups(100'000); }},
    {"NestingThatLibrsvgRefuses", "nest", [] { return nestedGroups(2'000); }},
    {"UsesOfUses", "elements", [] { return usesOfUses(9); }},
    {"PatternsOfPatternsByStyle", "elements", [] { return patternsOfPatterns(6); }},
    {"MarkersOnMarkers", "marker", [] { return markersOnMarkers(2); }},
    {"LongText", "text",
     [] { return svg("<text y=\"40\">" + repeated(1'000, "Jam ") + "</text>"); }},
    {"LongName", "name",
     [] { return svg(R"(<rect width="9" height="9" )" + std::string(60'000, 'a') + "=\"1\"/>"); }},
    {"QuotesThatGrowWhenWritten", "bytes",
     [] {
         // Each double quote takes one byte in the file but six when written out as an entity, so
         // 1.7 million bytes grow to 10.2 million.
         return svg("<rect width=\"9\" height=\"9\" data-x='" + std::string(1'700'000, '"') +
                    "'/>");
     }},
    {"HugePng", "20000 x 20000 pixels", [] { return blackPng(20'000, 20'000); }},
    {"WideJpeg", "40000 x 8 pixels", [] { return greenJpeg(40'000, 8); }},
    {"HugePngInADrawing", "20000 x 20000 pixels",
     [] {
         // The bitmap hides inside a small drawing, so its size must be checked there too. Decoded
         // at four bytes a pixel it would take 1.6 thousand million bytes.
         return svg("<image width=\"728\" height=\"90\" href=\"" +
                    dataUri("image/png", blackPng(20'000, 20'000)) + "\"/>");
     }},
    {"BitmapDrawnOften", "elements",
     [] {
         // One bitmap of 16.8 million pixels is drawn 200 times, which comes to over three
         // thousand million pixels from a single image in the file.
         return svg(R"(<defs><image id="i" width="728" height="90" href=")" +
                    dataUri("image/png", blackPng(4'096, 4'096)) + "\"/></defs>" +
                    repeated(200, R"(<use href="#i"/>)"));
     }},
    {"DrawingInADrawing", "bitmap",
     [] {
         // The outer drawing has a single element. The cost is all in the encoded one within it.
         return svg("<image width=\"728\" height=\"90\" href=\"" +
                    dataUri("image/svg+xml", usesOfUses(9)) + "\"/>");
     }},
    {"LargePng", "bytes", [] { return blackPng(8, 8) + std::string(8 << 20, '\0'); }},
    {"DashesBeyondTheMemory", "cannot be drawn",
     [] {
         // The circle is about 188,500 round, so dashes and gaps of 0.01 come to nearly 19 million
         // pieces, although almost all of it lies outside the banner.
         return svg(R"(<circle cx="364" cy="45" r="30000" fill="none" stroke="red" )"
                    R"(stroke-dasharray="0.01"/>)");
     }},
    {"PathThatCrossesItself", "path of", [] { return svg(tangle(5'000)); }},
    {"PathDrawnOften", "paths have",
     [] {
         // 500 lines drawn ten times make 5,000, as many as in the case before, though no single
         // path is that long.
         return svg("<defs>" + tangle(500, R"(id="p")") + "</defs>" +
                    repeated(10, R"(<use href="#p"/>)"));
     }},
    {"DashedPathThatCrossesItself", "ms to draw",
     [] { return svg(tangle(500, R"(stroke-dasharray="1")")); }},
};

class CostlyPictureTest : public HouseAdvertsTest,
                          public testing::WithParamInterface<CostlyPicture> {};

TEST_P(CostlyPictureTest, IsNoAdvertButOneLineOfTheLogAndPlayGoesOn) {
    // The file gets no extension, so its kind can be told only from its content.
    const std::string unit = folder.write(GetParam().name, GetParam().content());
    testing::internal::CaptureStderr();
    adverts.showBanner(unit, 728, 90);
    // Shown twice on purpose: the count of one line below means that the second attempt isn't
    // logged again.
    adverts.showBanner(unit, 728, 90);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(adverts.root().layers().empty());
    EXPECT_THAT(log, testing::StartsWith("latch-and-ladle: no advert from " + unit + ": "));
    EXPECT_THAT(log, HasSubstr(GetParam().cause));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;

    // The same adverts object must still load, show and draw a good picture after the refusal.
    loadAndShow(greenStrip);
    EXPECT_EQ(colourAt(640, 360), 0x00FF00);
}

// Names each test after its picture, where the default would be a number.
INSTANTIATE_TEST_SUITE_P(, CostlyPictureTest, testing::ValuesIn(costlyPictures),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace platform
