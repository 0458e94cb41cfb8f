#include "platform/house_adverts.h"

#include <gmock/gmock.h>

#include <cstring>

#include "drawing/library.h"
#include "drawing/renderer.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using Kind = shell::AdvertClient::Kind;

class HouseAdvertsTest : public testing::Test {
protected:
    HouseAdvertsTest() { stage.root().addChild(adverts.root()); }

    const drawing::Picture& draw() { return renderer.draw(stage, 1280, 720); }

    std::uint32_t colourAt(int x, int y) {
        const drawing::Picture& picture = draw();
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, picture.pixels() + y * picture.stride() + x * 4, sizeof pixel);
        return pixel & 0xFFFFFF;
    }

    void loadAndShow(const std::string& unit) {
        adverts.load(Kind::Interstitial, unit);
        stage.clock().advance(HouseAdverts::loadTime);
        adverts.show(Kind::Interstitial);
    }

    void tap(display::Point point) {
        stage.press(point);
        stage.release(point);
    }

    support::TempDir folder;
    std::string greenStrip = folder.write("strip.svg", R"svg(
        <svg xmlns="http://www.w3.org/2000/svg" width="364" height="45">
          <linearGradient id="green"><stop stop-color="#0f0"/></linearGradient>
          <rect x="-500" y="-500" width="2000" height="2000" fill="url(#green)"/>
        </svg>)svg");
    drawing::Library library{LATCH_SOURCE_DIR "/assets"};
    display::Stage stage{library, [](const std::string& defect) { ADD_FAILURE() << defect; }};
    drawing::Renderer renderer{library};
    HouseAdverts adverts{stage};
};

TEST_F(HouseAdvertsTest, TheBannerFillsItsPlaceAtTheBottomCentreAndNoMore) {
    adverts.showBanner(greenStrip, 728, 90);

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
    EXPECT_EQ(stage.clipAt({640, 360}), nullptr);

    adverts.show(Kind::Interstitial);
    tap({640, 360});
    EXPECT_EQ(colourAt(640, 360), 0x00FF00);
    EXPECT_NE(stage.clipAt({2, 2}), nullptr);
    EXPECT_NE(stage.clipAt({1277, 717}), nullptr);

    tap({1216, 64});
    EXPECT_EQ(stage.clipAt({640, 360}), nullptr);
    stage.clock().advance(HouseAdverts::loadTime);
    EXPECT_FALSE(adverts.isLoaded(Kind::Interstitial));
}

TEST_F(HouseAdvertsTest, APictureMayBeABitmap) {
    loadAndShow(greenStrip);
    draw().writePng(folder.path() / "shot.png");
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
        EXPECT_EQ(warnings.empty(), unit.empty());
        EXPECT_THAT(warnings, testing::HasSubstr(unit));
    }
}

}  // namespace
}  // namespace platform
