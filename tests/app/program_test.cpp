// The real program, in a real window.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "tests/app/twin.h"
#include "tests/support/bad_files.h"
#include "tests/support/eventually.h"
#include "tests/support/process.h"
#include "tests/support/virtual_screen.h"
#include "tools/playtest/route_runner.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using support::Process;
using support::VirtualScreen;
using testing::HasSubstr;

// Runs the program as a process of its own on a virtual screen, and compares what the screen shows
// with the picture of a twin, a game inside the test that gets the same input. The temporary
// folder takes the saves, the settings files and the installed copy, so that the tests leave the
// user's own data alone.
class Program : public testing::Test {
protected:
    /// `words` are environment variables, the program and its arguments.
    Process start(std::vector<std::string> words) {
        // These go in front so that the caller's words come later and win, as
        // SDL_AUDIODRIVER=absent does in one test. The display variables are removed, so a program
        // sees a display only if the test names one.
        words.insert(words.begin(),
                     {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                      "XDG_RUNTIME_DIR=" + folder.path().string(),
                      "XDG_DATA_HOME=" + folder.path().string(), "SDL_AUDIODRIVER=dummy"});
        return Process(std::move(words));
    }

    /// Returns the installed program. Naming the component spares the manifest of a real install.
    std::string install() {
        Process cmake({LATCH_CMAKE, "--install", LATCH_BINARY_DIR, "--component", "Unspecified",
                       "--prefix", folder.path()});
        // An ASSERT would not compile here, as it returns without a value.
        EXPECT_EQ(cmake.exitStatus(), 0) << cmake.errors();
        return folder.path() / "bin/latch-and-ladle";
    }

    static bool comesToShow(const VirtualScreen& screen, const VirtualScreen::Pixels& picture) {
        // Compares whole pictures, and tries again for a while because the window draws in its own
        // time.
        return support::eventually([&] { return screen.screenshot() == picture; });
    }

    /// Plays level 1's route on `twin`, and each of its taps as a click in the window too, as soon
    /// as that shows what the twin does.
    static bool clickThroughLevel1(const VirtualScreen& screen, playtest::Playthrough& twin,
                                   playtest::Size size) {
        // The hook runs before the twin takes the press, so the twin's picture is still the one
        // that the click should land on.
        twin.beforeEachPress([&, size](display::Point point) {
            if (!comesToShow(screen, pictureOf(twin.game(), size.width, size.height))) {
                // An ASSERT would only leave this lambda, and the route would go on.
                throw std::runtime_error("the window shows something else");
            }
            std::this_thread::sleep_for(40ms);  // Some controls are armed a moment after they show.
            screen.click(point);
        });
        playtest::Finder finder;
        playtest::Player player(twin, finder);
        playtest::Camera camera(twin, size);
        return playtest::RouteRunner(player, camera, [] {})
            .play(LATCH_SOURCE_DIR "/tests/routes/level01.route", std::cout);
    }

    static void expectOneLine(const std::string& errors, const std::string& part) {
        EXPECT_THAT(errors, HasSubstr(part));
        // Counts line ends, so a last line without one would fail too.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    support::TempDir folder;
};

TEST_F(Program, FollowsClicksAndKeysInAWindowOfAnySize) {
    VirtualScreen screen(1000, 700);
    Process game = start({screen.variable(), LATCH_PROGRAM, "--window", "1000x700"});
    Twin twin;
    // Taken before the first tap, because the twin moves on with it.
    const auto title = twin.picture(1000, 700);
    ASSERT_TRUE(comesToShow(screen, title)) << game.errors();

    // The tap is carried out on the twin first and yields the point to click, so the twin is
    // already on the next screen when the window is compared with it.
    screen.click(twin.tap("play_btn"));
    ASSERT_TRUE(comesToShow(screen, twin.picture(1000, 700)));
    // Without this, a twin and a window that both stayed on the title would pass.
    EXPECT_FALSE(screen.screenshot() == title);

    screen.resizeWindow(640, 400);
    screen.key("Escape");
    twin.game().backKey();
    ASSERT_TRUE(comesToShow(screen, twin.picture(640, 400)));

    screen.click(twin.tap("gamesClose_mc.yes_btn"));
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_EQ(game.errors(), "");
}

TEST_F(Program, KeepsTheScoreOfALevelPlayedByClicksAcrossARestart) {
    constexpr playtest::Size size{640, 400};
    const VirtualScreen screen(size.width, size.height);
    const std::vector<std::string> command{screen.variable(), LATCH_PROGRAM, "--window",
                                           "640x400",         "--save-dir",  folder.path()};
    {
        Process game = start(command);
        playtest::Playthrough twin({});
        ASSERT_TRUE(clickThroughLevel1(screen, twin, size)) << game.errors();
        // The process saves in its own time, so the test waits for the file to have content before
        // ending it.
        ASSERT_TRUE(support::eventually([&] { return !folder.read("Vorns.toml").empty(); }));
        EXPECT_EQ(game.terminate(), 0);
    }
    const std::string save = folder.read("Vorns.toml");
    const support::TempDir copy;
    copy.write("Vorns.toml", save);
    // The twin gets a copy of the save: both games then start from the same scores, and the twin
    // cannot write to the file that is checked below.
    playtest::Playthrough twin({.saveDir = copy.path()});
    // A score of 0 would mean that nothing had been saved, and the comparisons below would prove
    // nothing.
    ASSERT_GT(twin.game().shell().gameScore(1), 0);

    // The count goes on, so a score that had not been kept would come out lower this time.
    Process game = start(command);
    ASSERT_TRUE(clickThroughLevel1(screen, twin, size)) << game.errors();
    EXPECT_TRUE(comesToShow(screen, pictureOf(twin.game(), size.width, size.height)));
    // The second play must leave the file as it was, to the byte.
    EXPECT_EQ(folder.read("Vorns.toml"), save);
    EXPECT_EQ(game.errors(), "");
}

TEST_F(Program, InstalledAndWithoutSoundItFillsTheScreenAndLeavesAStillPictureAlone) {
    const VirtualScreen screen(800, 600);
    // No window size is given here, so the picture is expected at the full size of the screen.
    Process game = start({screen.variable(), "SDL_AUDIODRIVER=absent", install()});
    const auto title = Twin().picture(800, 600);
    ASSERT_TRUE(comesToShow(screen, title)) << game.errors();

    ASSERT_TRUE(screen.waitUntilStill(300ms));
    // Spoils the picture on the screen. If the key press made the program draw again, the title
    // would come back within the second's wait, and the check below would fail.
    screen.scribble();
    screen.key("space");
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(screen.screenshot() == title) << "it was drawn again";

    EXPECT_EQ(game.terminate(), 0);
    expectOneLine(game.errors(), "no sound device");
}

TEST_F(Program, ABrokenAssetEndsItWithOneLine) {
    const VirtualScreen screen(320, 200);
    const std::string program = install();
    for (const std::string asset : {"sounds/bgSound.ogg", "shell/root.svg"}) {
        // Overwrites the installed copy. The sound stays broken in the second round, yet the one
        // line must then name the root's art, so that has to be reported first.
        folder.write("share/latch-and-ladle/" + asset, "<broken");
        Process game = start({screen.variable(), program});
        EXPECT_EQ(game.exitStatus(), 1);
        expectOneLine(game.errors(), asset);
    }
}

TEST_F(Program, AnAdvertThatCannotBeDrawnIsLeftOutWithOneLine) {
    const VirtualScreen screen(320, 200);
    // Well-formed, but hopeless to draw: the circle is about 188,500 units round, and dashes and
    // gaps of 0.01 cut it into over nine million dashes.
    const std::string picture = folder.write("dashes.svg", R"(
        <svg xmlns="http://www.w3.org/2000/svg" width="728" height="90">
          <circle r="30000" fill="none" stroke="red" stroke-dasharray="0.01"/>
        </svg>)");
    const std::string settings =
        folder.write("adverts.toml", "[adverts]\nbanner = '" + picture + "'\n");
    Process game = start({screen.variable(), LATCH_PROGRAM, "--settings", settings});
    // The default twin is the measure, so the screen must look as if no banner had been set.
    ASSERT_TRUE(comesToShow(screen, Twin().picture(320, 200))) << game.errors();

    EXPECT_EQ(game.terminate(), 0);
    expectOneLine(game.errors(), "no advert from " + picture);
}

TEST_F(Program, SaysWhyItCannotStart) {
    const std::string settings = folder.write("bad.toml", "links.rat = ''");
    // None of these has a display, so the last three also show that settings and arguments are
    // checked before a display is looked for.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{LATCH_PROGRAM}, "no display"},
        {{LATCH_PROGRAM, "--settings", settings}, settings + ": links.rat"},
        {{LATCH_PROGRAM, "--window", "800x0"}, "--window"},
        {{LATCH_PROGRAM, "--window", "800x600x2"}, "--window"},
    };
    for (const auto& [words, message] : cases) {
        Process game = start(words);
        EXPECT_EQ(game.exitStatus(), 1) << message;
        EXPECT_THAT(game.errors(), HasSubstr(message));
    }
}

TEST_F(Program, NamesTheSettingsFileItCannotTakeAndWhy) {
    for (const support::BadFile& bad : support::badFiles()) {
        // Root can read files whatever their permissions, so such a case would not be refused.
        if (bad.refusedOnlyToOthers && geteuid() == 0) continue;
        const support::TempDir place;
        const std::string file = place.path() / "mine.toml";
        bad.lay(file, "[links]\nrate = 'https://a'\n");
        Process game = start({LATCH_PROGRAM, "--settings", file});
        EXPECT_EQ(game.exitStatus(), 1) << bad.name;
        // No reason means that the file is acceptable, and the program then gets as far as the
        // missing display.
        if (bad.settingsReason.empty()) {
            expectOneLine(game.errors(), "no display");
        } else {
            expectOneLine(game.errors(), file);
            EXPECT_THAT(game.errors(), HasSubstr(bad.settingsReason)) << bad.name;
        }
    }
}

TEST_F(Program, AnswersHelpAndVersionWithoutADisplay) {
    for (const std::string option : {"--help", "--version"}) {
        Process game = start({LATCH_PROGRAM, option});
        EXPECT_EQ(game.exitStatus(), 0);
        EXPECT_THAT(game.output(), HasSubstr("latch-and-ladle"));
    }
}

}  // namespace
}  // namespace app
