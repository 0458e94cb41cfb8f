// The real program, in a real window.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "tests/app/twin.h"
#include "tests/support/eventually.h"
#include "tests/support/process.h"
#include "tests/support/virtual_screen.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using support::Process;
using support::VirtualScreen;
using testing::HasSubstr;

class Program : public testing::Test {
protected:
    /// `words` are environment variables, the program and its arguments.
    Process start(std::vector<std::string> words) {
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
        EXPECT_EQ(cmake.exitStatus(), 0) << cmake.errors();
        return folder.path() / "bin/latch-and-ladle";
    }

    static bool comesToShow(const VirtualScreen& screen, const VirtualScreen::Pixels& picture) {
        return support::eventually([&] { return screen.screenshot() == picture; });
    }

    static void expectOneLine(const std::string& errors, const std::string& part) {
        EXPECT_THAT(errors, HasSubstr(part));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    support::TempDir folder;
};

TEST_F(Program, FollowsClicksAndKeysInAWindowOfAnySize) {
    VirtualScreen screen(1000, 700);
    Process game = start({screen.variable(), LATCH_PROGRAM, "--window", "1000x700"});
    Twin twin;
    const auto title = twin.picture(1000, 700);
    ASSERT_TRUE(comesToShow(screen, title)) << game.errors();

    screen.click(twin.tap("play_btn"));
    ASSERT_TRUE(comesToShow(screen, twin.picture(1000, 700)));
    EXPECT_FALSE(screen.screenshot() == title);

    screen.resizeWindow(640, 400);
    screen.key("Escape");
    twin.game().backKey();
    ASSERT_TRUE(comesToShow(screen, twin.picture(640, 400)));

    screen.click(twin.tap("gamesClose_mc.yes_btn"));
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_EQ(game.errors(), "");
}

TEST_F(Program, InstalledAndWithoutSoundItFillsTheScreenAndLeavesAStillPictureAlone) {
    const VirtualScreen screen(800, 600);
    Process game = start({screen.variable(), "SDL_AUDIODRIVER=absent", install()});
    const auto title = Twin().picture(800, 600);
    ASSERT_TRUE(comesToShow(screen, title)) << game.errors();

    ASSERT_TRUE(screen.waitUntilStill(300ms));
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
        folder.write("share/latch-and-ladle/" + asset, "<broken");
        Process game = start({screen.variable(), program});
        EXPECT_EQ(game.exitStatus(), 1);
        expectOneLine(game.errors(), asset);
    }
}

TEST_F(Program, SaysWhyItCannotStart) {
    const std::string settings = folder.write("bad.toml", "links.rat = ''");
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

TEST_F(Program, AnswersHelpAndVersionWithoutADisplay) {
    for (const std::string option : {"--help", "--version"}) {
        Process game = start({LATCH_PROGRAM, option});
        EXPECT_EQ(game.exitStatus(), 0);
        EXPECT_THAT(game.output(), HasSubstr("latch-and-ladle"));
    }
}

}  // namespace
}  // namespace app
