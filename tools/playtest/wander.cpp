/*
 * Plays a level many times and turns failed plays into routes that repeat them. playOnce lets a
 * careless player loose on a new game, then has a patient one finish the same game, and gathers
 * route lines on the way. wander shares the finder and the drawing library between the plays, adds
 * up the outcomes, and has report write the first failures to files.
 */
#include "tools/playtest/wander.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tools/playtest/careless_player.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/guide.h"
#include "tools/playtest/menus.h"
#include "tools/playtest/patient_player.h"

namespace playtest {
namespace {

/// More would only bury the first, and most likely have the same cause.
constexpr int failuresShown = 5;
constexpr std::size_t reasonsShown = 3;

struct Outcome {
    std::vector<std::string> route;
    std::vector<std::string> reasons;  ///< Why the play failed; none if it did not.
    std::ptrdiff_t carelessSteps = 0;
};

/// Finds a flag or an item that the level does not have before any play depends on it.
void checkNames(const Guide& guide, const Playthrough& play) {
    for (const Guide::Step& step : guide.steps) {
        try {
            // Only an exception matters here, so the results are thrown away.
            static_cast<void>(step.goal.holds(play));
            static_cast<void>(step.gate.holds(play));
            for (const int item : step.items) static_cast<void>(play.item(item));
        } catch (const std::runtime_error& error) {
            throw BadLine(step.place + ": " + error.what());
        }
    }
}

Outcome playOnce(int level, const Guide& guide, const app::Game::Options& game, Finder& finder) {
    Outcome outcome;
    outcome.route = {"restart " + std::to_string(game.seed), "start " + std::to_string(level)};
    Playthrough play(game);
    Player patient(play, finder);
    try {
        startLevel(patient, level);
        checkNames(guide, play);
        // The first two lines already start the level, so recording begins only after that.
        play.recordInto(outcome.route);
        playCarelessly(play, finder, guide, game.seed);
        // Counted before the patient player adds to it, and by goals that hold now: one reached
        // and then undone does not count.
        outcome.carelessSteps = std::ranges::count_if(
            guide.steps, [&](const Guide::Step& step) { return step.goal.holds(play); });
        // With this mark, "include FILE until patient" replays just the careless part.
        outcome.route.emplace_back("mark patient");
        outcome.reasons = finishPatiently(patient, guide);
        outcome.route.emplace_back("expect screen escapepage");
    } catch (const Fault& fault) {
        outcome.reasons = {fault.what()};
    }
    return outcome;
}

void writeRoute(const Outcome& outcome, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream route(file);
    // Reading a route drops what follows a #, so these lines do not get in the way of playing it.
    route << "# This play failed:\n";
    for (const std::string& reason : outcome.reasons) route << "#   " << reason << '\n';
    for (const std::string& line : outcome.route) route << line << '\n';
    // Buffered text may fail only when it is written out, so the stream is flushed before it is
    // judged; a file that never opened fails here too.
    if (!route.flush()) throw std::runtime_error("cannot write " + file.string());
}

void report(const Wandering& wandering, std::uint32_t seed, const Outcome& outcome,
            std::ostream& out) {
    const auto file = wandering.failures / ("level" + std::to_string(wandering.level) + "-seed" +
                                            std::to_string(seed) + ".route");
    writeRoute(outcome, file);
    out << "seed " << seed << " failed; " << file.string() << " repeats it\n";
    const std::size_t shown = std::min(outcome.reasons.size(), reasonsShown);
    for (std::size_t k = 0; k < shown; ++k) out << "  " << outcome.reasons[k] << '\n';
    out.flush();
}

}  // namespace

bool wander(const Wandering& wandering, app::Game::Options game, std::ostream& out) {
    const Guide guide = readGuide(wandering.guide);
    Finder finder(Finder::Search::Remembering);
    game.library = std::make_shared<drawing::Library>(game.assets);
    game.saveDir.clear();

    int failed = 0;
    std::ptrdiff_t carelessSteps = 0;
    for (int k = 0; k < wandering.plays; ++k, ++game.seed) {
        const Outcome outcome = playOnce(wandering.level, guide, game, finder);
        carelessSteps += outcome.carelessSteps;
        if (outcome.reasons.empty()) continue;
        // Every failure is counted, but the sixth and later ones leave neither file nor message.
        if (++failed <= failuresShown) report(wandering, game.seed, outcome, out);
    }
    // Whole division: 250 steps in 100 plays print as 2. It needs at least one play.
    out << "on average the careless player did " << carelessSteps / wandering.plays << " of "
        << guide.steps.size() << " steps\n";
    out << "level " << wandering.level << ": " << wandering.plays - failed << " of "
        << wandering.plays << " plays finished\n";
    return failed == 0;
}

}  // namespace playtest
