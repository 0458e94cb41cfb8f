/*
 * Reads the command line and then either wanders through one level in search of dead ends or
 * follows commands, from a route file or from standard input. CLI11 fills an Options object, run
 * picks the mode by whether a level to wander in was given, and followCommands builds the objects
 * that play. Errors travel up as exceptions to main, which prints them. The exit code is 0 only if
 * the chosen mode reports success.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "tools/playtest/bench.h"
#include "tools/playtest/camera.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/route_runner.h"
#include "tools/playtest/wander.h"

namespace {

namespace fs = std::filesystem;
using namespace playtest;

// The initial values hold for options that are not given. The parser writes straight into these
// fields, so the object has to outlive the parsing.
struct Options {
    app::Game::Options game{.seed = 1};
    std::string size = "1280x720";
    fs::path shots;
    fs::path route;
    bool bench = false;
    Wandering wandering{.failures = LATCH_FAILED_PLAYS_DIR};
};

void describe(CLI::App& cli, Options& options) {
    auto* route = cli.add_option("ROUTE", options.route,
                                 "A route to play; without one, commands are read from the input");
    cli.add_option("--seed", options.game.seed, "Decides all that is random")
        ->capture_default_str();
    // Kept as text here; only followCommands parses it, so its form is not checked when wandering.
    cli.add_option("--size", options.size, "The size of pictures, WxH")->capture_default_str();
    cli.add_option("--save-dir", options.game.saveDir, "The save folder; by default a fresh one");
    cli.add_option("--settings", options.game.settingsFile, "Settings other than the shipped ones");
    cli.add_option("--shots", options.shots, "A folder for a PNG of each change of the picture");
    cli.add_flag("--bench", options.bench, "Time the route's pictures")->needs(route);

    Wandering& wandering = options.wandering;
    // The range starts at 1, which leaves 0 free to mean in run that no wandering was asked for.
    // It ends below the first module level, since Playthrough::level() returns null from there on.
    auto* wander = cli.add_option("--wander", wandering.level, "Search this level for dead ends")
                       ->check(CLI::Range(1, shell::firstModuleLevel - 1))
                       ->excludes(route);
    cli.add_option("--plays", wandering.plays, "How often to wander")
        ->check(CLI::PositiveNumber)
        ->needs(wander);
    cli.add_option("--guide", wandering.guide, "A guide other than the level's own")->needs(wander);
    cli.add_option("--failures", wandering.failures, "The folder for the routes of failed plays")
        ->needs(wander);
}

// Wants exactly two sides of 1 to 8192 each: "1280x720" gives 1280 and 720, while "1280" or
// "0x720" throws BadLine.
Size parseSize(const std::string& text) {
    constexpr int largest = 8192;
    const auto sides = wholeNumbers(split(text, 'x'));
    const auto fits = [](int side) { return side >= 1 && side <= largest; };
    if (sides.size() != 2 || !std::ranges::all_of(sides, fits)) {
        throw BadLine("--size needs a width and a height, such as 1920x1080");
    }
    return {sides[0], sides[1]};
}

// One-digit levels get a leading zero: 7 gives level07.guide, 12 gives level12.guide.
fs::path guideOf(int level) {
    const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
    return fs::path(LATCH_ROUTES_DIR) / ("level" + number + ".guide");
}

// The order of the locals matters: each is handed references to earlier ones, and destruction runs
// the other way round.
bool followCommands(const Options& options) {
    Playthrough play(options.game);
    Finder finder;
    Player player(play, finder);
    Camera camera(play, parseSize(options.size));
    Bench bench(play, camera);
    if (options.bench) play.beforeEachPress([&](display::Point) { bench.beforePress(); });
    RouteRunner runner(player, camera, [&] {
        if (options.bench) bench.afterCommand();
        if (!options.shots.empty()) camera.shootIfChanged(options.shots);
    });

    // A conversation counts as a success however its commands went, unless an exception ends it.
    // No bench report is lost here, because --bench requires a route.
    if (options.route.empty()) {
        runner.converse(std::cin, std::cout);
        return true;
    }
    if (!runner.play(options.route, std::cout)) return false;
    if (options.bench) std::cout << bench.report() << '\n';
    return true;
}

// Takes a copy of the options, so that the level's own guide can be filled in when none was named.
bool run(Options options) {
    Wandering& wandering = options.wandering;
    if (wandering.level == 0) return followCommands(options);
    if (wandering.guide.empty()) wandering.guide = guideOf(wandering.level);
    return wander(wandering, options.game, std::cout);
}

}  // namespace

// The try covers the whole body, setting up the options included. On a parse error or a request
// for help, CLI11_PARSE returns from main by itself.
int main(int argc, char** argv) try {
    CLI::App cli("Plays Latch & Ladle without a window. See docs/playtest.md.", "playtest");
    Options options;
    describe(cli, options);
    CLI11_PARSE(cli, argc, argv);
    return run(options) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
