/*
 * Gives route commands to the real game, from files and as single lines, and checks the answers
 * and the wording of failures. Through say, each command is answered with ok or error:, while play
 * ends a route at its first failure and names the file and line. A test starts from a fresh
 * playthrough, so the state it checks comes from its own commands.
 */
#include "tests/playtest/driver_fixture.h"

namespace playtest {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

using Route = DriverTest;

TEST_F(Route, StopsAtTheFirstFailureAndNamesItsLine) {
    // The include runs until the mark, so the tap after it is not played from here. The route
    // a.route names this file without a folder, and both lie in the same one.
    folder.write("title.route", "settle\nmark title\ntap play_btn\n");
    const std::string route = folder.write("a.route",
                                           "# A comment\n\ninclude title.route until title\n"
                                           "expect screen levelpage\ntap play_btn\n");
    std::ostringstream out;
    EXPECT_FALSE(runner.play(route, out));
    EXPECT_EQ(out.str(), route + ":4: the screen is \"playPage\", not \"levelpage\"\n");
    EXPECT_EQ(play.screen(), "playPage");
}

TEST_F(Route, RefusesWhatIsBadlyWritten) {
    // Names itself without a folder, so playing it would never end. With "until end" the complaint
    // is instead that the file has no such mark.
    const std::string circle = folder.write("circle.route", "include circle.route\n");
    // Each line is paired with a part of the message it must bring. A bare "expect" counts as an
    // unknown command, whereas a bare "tap" gets its usage.
    const std::pair<std::string, std::string> cases[] = {
        {"jump page1", "unknown command"},
        {"expect", "unknown command"},
        {"tap", "usage: tap PATH"},
        {"wait 1 2", "usage: wait MS"},
        {"wait -5", "not a whole number"},
        {"point 3 x", "not a number"},
        {"start 21", "no level 21"},
        {"include missing.route", "cannot read"},
        {"include " + circle, "includes itself"},
        {"include " + circle + " until end", "no mark"}};
    for (const auto& [line, why] : cases) {
        EXPECT_THAT(say(line), AllOf(StartsWith("error: "), HasSubstr(why))) << line;
    }
}

TEST_F(Route, EveryExpectationCanFail) {
    // Sets up the state that the list contradicts: with object1 taken, item 1 is held and flag n1
    // is set. Were this to fail unnoticed, some lines could fail for the wrong reason.
    ASSERT_EQ(say("start 1\ntap object1"), "ok\nok\n");
    // Both "flag nosuch" and "no-flag nosuch" must fail, so an unknown name is an error and does
    // not pass as a flag that is not set. The same goes for "not-holding 99".
    for (const std::string untrue : {"screen playPage",
                                     "view bg2",
                                     "flag n2",
                                     "no-flag n1",
                                     "flag nosuch",
                                     "no-flag nosuch",
                                     "holding 2",
                                     "not-holding 1",
                                     "not-holding 99",
                                     "frame wall_mc.f1_mc 2",
                                     "text hit1 hello",
                                     "shown object1",
                                     "hidden object2",
                                     "tappable back_btn",
                                     "not-tappable hit1",
                                     "score 5",
                                     "seconds 99",
                                     "silence",
                                     "link https://example.org",
                                     "exited"}) {
        EXPECT_THAT(say("expect " + untrue), StartsWith("error: ")) << untrue;
    }
}

TEST_F(Route, LookTellsTheStateAndWhatCanBeTapped) {
    // The answers are not looked at here; a step that failed would show in the state below.
    say("start 1\ntap object1\ntap hit4\nturn n1_mc 3");
    // The beginning is compared literally, so the order of the fields matters. Of the controls one
    // is sought, by its full path and the frame 3 it was turned to, while its position may be any
    // whole numbers.
    EXPECT_THAT(say("look"),
                AllOf(StartsWith(R"({"screen":"addlevel","level":1,"view":"page8","seconds":0,)"
                                 R"("score":0,"holding":[1],"flags":["n1"],"controls":[)"),
                      testing::ContainsRegex(
                          R"(\{"path":"no_mc.n1_mc","x":[0-9]+,"y":[0-9]+,"frame":3\})")));
}

}  // namespace
}  // namespace playtest
