/*
 * Turns the command line into options, builds the window, sound and game from them, and hands
 * these to the event loop. Control runs from main() through describe() and the parser to play(),
 * which returns when the loop does. Failures travel as exceptions to main(), which logs them and
 * sets the exit status.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "app/folders.h"
#include "app/game.h"
#include "platform/event_loop.h"
#include "platform/log.h"
#include "platform/music_player.h"
#include "platform/system_links.h"
#include "platform/window.h"

namespace {

// The initial values are the defaults for options that are not given; an empty window means the
// full screen.
struct Arguments {
    std::optional<platform::Size> window;
    std::string settingsFile;
    std::string saveDir = app::defaultSaveDir();
};

// Reads a number, a character and a number, then requires the text to be used up: "1280x720" ends
// with the last digit, while "1280x720p" leaves a "p" behind and is refused.
platform::Size parseSize(const std::string& text) {
    constexpr int largest = 16'384;
    platform::Size size;
    char times = 0;
    std::istringstream words(text);
    words >> size.width >> times >> size.height;
    const auto fits = [](int side) { return side > 0 && side <= largest; };
    if (!words.eof() || times != 'x' || !fits(size.width) || !fits(size.height)) {
        throw CLI::ValidationError("--window", "expected a size such as 1280x720, not " + text);
    }
    return size;
}

// The parser keeps references into `arguments`, so that object must live until parsing is done.
void describe(CLI::App& program, Arguments& arguments) {
    program.set_version_flag("--version", "latch-and-ladle " LATCH_VERSION);
    program
        .add_option_function<std::string>(
            "--window", [&](const std::string& text) { arguments.window = parseSize(text); },
            "Play in a resizable window, not on the full screen")
        ->type_name("WxH");
    program
        .add_option("--settings", arguments.settingsFile, "Replace shipped settings, key by key")
        ->type_name("FILE");
    program.add_option("--save-dir", arguments.saveDir, "Keep the save in this folder")
        ->type_name("DIR")
        ->capture_default_str();
}

void play(const Arguments& arguments) {
    // `assets` is left out, so its default runs findAssets() here, which may throw.
    const app::Game::Options options{
        .settingsFile = arguments.settingsFile,
        .saveDir = arguments.saveDir,
        .seed = std::random_device{}(),
        .onDefect = [](const std::string& what) { platform::logLine("defect: " + what); },
    };
    // Bad settings are refused before a window flashes up.
    app::readSettings(options.assets, options.settingsFile);

    // The game takes the window, sound and links by reference. Declared before it, they are
    // destroyed after it.
    platform::Window window(arguments.window);
    platform::MusicPlayer sound(options.assets / "sounds/bgSound.ogg");
    platform::SystemLinks links;
    app::Game game(options, sound, links, window);

    const platform::LoopHooks hooks{
        .onBackKey = [&] { game.backKey(); },
        .onFocusGained = [&] { game.shell().onActivate(); },
        .onFocusLost = [&] { game.shell().onDeactivate(); },
        .poll =
            [&] {
                // Runs music upkeep and download delivery on the loop's thread, then tells the
                // loop whether a download is still under way.
                sound.checkMusic();
                game.pump();
                return game.downloading();
            },
    };
    platform::runEventLoop(window, game.stage(), game.renderer(), hooks);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App program("Latch & Ladle: a point-and-click kitchen escape game", "latch-and-ladle");
    Arguments arguments;
    describe(program, arguments);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help or the version also arrive as ParseError, but with exit code 0. Other
        // codes are folded into EXIT_FAILURE.
        return program.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    play(arguments);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    platform::logLine(error.what());
    return EXIT_FAILURE;
}
