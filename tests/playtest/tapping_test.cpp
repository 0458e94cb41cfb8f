/*
 * Draws small overlays on the stage and drives them with text commands, to check how the driver
 * picks the spot to press. Commands go in through say(), one to a line, and come back as ok or as
 * an error with its reason. Handlers hung on overlay clips record what was really hit. The
 * coordinates decide each outcome, so moving a shape can change what a test proves.
 */
#include "tests/playtest/driver_fixture.h"

namespace playtest {
namespace {

using display::Clip;
using display::Pointer;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

using Tapping = DriverTest;

TEST_F(Tapping, NeedsAFreeSquareAndSaysWhatIsInTheWay) {
    // A 44 by 44 clip passes and one 40 wide does not. The circle of radius 27 is 54 across, but
    // the largest square inside it has sides of about 38. The transparent cover still blocks: it
    // takes x 430 to 470 out of 400 to 500, leaving strips 30 wide. The mask's second outline is a
    // hole of 47 by 47, the one place where peeping can be hit.
    overlay(R"(
        <rect data-name="exact" x="101" y="103" width="44" height="44"/>
        <rect data-name="narrow" x="200" y="100" width="40" height="300"/>
        <circle data-name="round" cx="350" cy="150" r="27"/>
        <rect data-name="covered" x="400" y="100" width="100" height="100"/>
        <rect data-name="cover" x="430" y="90" width="40" height="120" opacity="0"/>
        <rect data-name="peeping" x="600" y="100" width="300" height="200"/>
        <path data-name="mask" d="M590 90h320v220h-320zM801 233v47h47v-47z"/>
        <rect data-name="low" x="300" y="600" width="100" height="100"/>
        <rect data-name="away" x="1300" y="100" width="100" height="100"/>
        <rect data-name="unseen" y="300" width="100" height="100" visibility="hidden"/>)");

    EXPECT_EQ(say("rush exact\nrush peeping\nexpect not-tappable covered"), "ok\nok\nok\n");
    const std::pair<std::string, std::string> refused[] = {
        {"narrow", "too small"},        {"round", "too small"},
        {"covered", "overlay.cover\""}, {"low", "the banner"},
        {"away", "off the stage"},      {"unseen", "no shown clip"},
        {"nothing", "no shown clip"},   {"cover.exact", "no shown clip"}};
    for (const auto& [path, why] : refused) {
        EXPECT_THAT(say("rush " + path), AllOf(StartsWith("error: "), HasSubstr(why))) << path;
    }
}

TEST_F(Tapping, PrefersATappableMatchThenTheShallowestAndRefusesATie) {
    Clip& all = overlay(R"(
        <rect data-name="key" width="10" height="10"/>
        <g data-name="box">
          <rect data-name="key" x="100" width="60" height="60"/>
          <g data-name="tin"><rect data-name="key" x="200" width="60" height="60"/></g>
        </g>
        <g data-name="jar"><rect data-name="lid" x="300" width="60" height="60"/></g>
        <g data-name="pot"><rect data-name="lid" x="400" width="60" height="60"/></g>)");
    std::string tapped;
    for (const char* path : {"box.key", "box.tin.key", "pot.lid"}) {
        all.child(path).on(Pointer::Click, "note",
                           [&, path](Clip&) { tapped += path, tapped += ' '; });
    }

    // Three clips are named key. The outermost is only 10 by 10, so box.key wins as the shallower
    // of the other two. A path may also skip levels: overlay.tin.key leaves out box.
    EXPECT_EQ(say("rush key\nrush overlay.tin.key\nrush pot.lid"), "ok\nok\nok\n");
    EXPECT_EQ(tapped, "box.key box.tin.key pot.lid ");
    EXPECT_THAT(say("rush lid"),
                AllOf(HasSubstr("tie"), HasSubstr("jar.lid"), HasSubstr("pot.lid")));
}

TEST_F(Tapping, AvoidsAChildsHandlerIfItCan) {
    // The part covers x 50 to 200, the icon's centre included, which leaves a free strip 50 wide
    // at the left.
    Clip& all = overlay(R"(
        <g data-name="icon">
          <rect width="200" height="60"/>
          <rect data-name="part" x="50" width="150" height="60"/>
        </g>)");
    int partTaps = 0;
    all.child("icon.part").on(Pointer::Press, "count", [&](Clip&) { ++partTaps; });

    EXPECT_EQ(say("rush icon"), "ok\n");
    EXPECT_EQ(partTaps, 0);
}

TEST_F(Tapping, FailsOnAChildFoundMissingWhileItSettles) {
    Clip& all = overlay(R"(<rect data-name="button" width="60" height="60"/>)");
    all.child("button").on(Pointer::Press, "late", [](Clip& button) {
        button.scene().after(std::chrono::seconds(1), [&button] { button.child("ghost"); });
    });

    // rush answers before the one-second timer fires, while tap settles long enough to run into
    // the missing child.
    EXPECT_EQ(say("rush button"), "ok\n");
    EXPECT_THAT(say("tap button"), AllOf(StartsWith("error: "), HasSubstr("ghost")));
    EXPECT_EQ(say("wait 1"), "ok\n");
}

}  // namespace
}  // namespace playtest
