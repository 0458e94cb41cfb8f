#include "tools/playtest/patient_player.h"

#include <chrono>
#include <set>

#include "shell/screens.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/menus.h"
#include "tools/playtest/navigation.h"

namespace playtest {
namespace {

enum class Entry {
    AsItIs,
    /// For a puzzle that was left in a state which only a new visit clears.
    Afresh,
};

/// The flags that are set and the items that are held.
std::string progressOf(const Playthrough& play) {
    levels::Level& level = play.runningLevel();
    std::string progress = "flags";
    for (const auto& flag : level.flags().allSet()) progress += ' ' + std::string(flag);
    progress += "; holding";
    for (const levels::Item item : level.strip().held()) progress += ' ' + std::to_string(item.id);
    return progress;
}

/// A player in a hurry may be too early for a move, and then waits and makes it again.
void make(Player& player, const Guide::Move& move) {
    try {
        move.action(player);
    } catch (const Failure&) {
        if (player.play().stage().settled()) throw;
        player.play().settle();
        move.action(player);
    }
}

/// Says why, in case the step's goal does not hold afterwards.
std::string tryStep(Player& player, const Guide& guide, const Guide::Step& step, Entry entry) {
    const Playthrough& play = player.play();
    if (!step.gate.holds(play)) return "waits for " + join(step.gate.terms);
    if (const int item = missingItem(play, step)) return "waits for item " + std::to_string(item);

    if (entry == Entry::Afresh && play.view() == step.view) {
        closePanels(player);
        leaveView(player, guide);
    }
    const auto setbacks = attempt(player, guide, step);
    return setbacks.empty() ? "every move was made, in vain" : join(setbacks, "; ");
}

/// Tries each step whose goal does not hold, and returns those of which that is still so.
std::vector<std::string> playRound(Player& player, const Guide& guide, Entry entry) {
    std::vector<std::string> stuck;
    for (const Guide::Step& step : guide.steps) {
        if (!inLevel(player.play())) break;
        if (step.goal.holds(player.play())) continue;
        const std::string why = tryStep(player, guide, step, entry);
        if (inLevel(player.play()) && !step.goal.holds(player.play())) {
            stuck.push_back(step.place + ": until " + join(step.goal.terms) + ": " + why);
        }
    }
    return stuck;
}

}  // namespace

bool inLevel(const Playthrough& play) {
    return play.screen() == shell::screen::play;
}

int missingItem(const Playthrough& play, const Guide::Step& step) {
    for (const int item : step.items) {
        if (!play.runningLevel().strip().holds(play.item(item))) return item;
    }
    return 0;
}

std::vector<std::string> attempt(Player& player, const Guide& guide, const Guide::Step& step) {
    try {
        closePanels(player);
        if (!step.view.empty()) goToView(player, guide, step.view);
    } catch (const Failure& failure) {
        return {failure.what()};
    }

    std::vector<std::string> setbacks;
    for (const Guide::Move& move : step.moves) {
        if (!inLevel(player.play()) || step.goal.holds(player.play())) break;
        try {
            make(player, move);
        } catch (const Failure& failure) {
            setbacks.push_back(move.text + ": " + failure.what());
        } catch (const BadLine& error) {
            throw BadLine(step.place + ": " + error.what());
        }
    }
    return setbacks;
}

std::vector<std::string> finishPatiently(Player& player, const Guide& guide) {
    constexpr int mostRounds = 100;
    constexpr std::chrono::seconds longestAnimation{10};
    const Playthrough& play = player.play();
    player.pause();

    // Some flags are cleared again, so only a state never seen before counts as getting anywhere.
    std::set<std::string> seen;
    std::vector<std::string> stuck;
    Entry entry = Entry::AsItIs;
    for (int round = 0; inLevel(play); ++round) {
        const bool gotAnywhere = seen.insert(progressOf(play)).second;
        if (round == mostRounds || (!gotAnywhere && entry == Entry::Afresh)) {
            stuck.push_back("in " + inQuotes(play.view()) + " with " + progressOf(play));
            return stuck;
        }
        entry = gotAnywhere ? Entry::AsItIs : Entry::Afresh;
        // Settling does not wait for an animation whose view has been left.
        if (entry == Entry::Afresh) player.play().wait(longestAnimation);
        stuck = playRound(player, guide, entry);
    }
    if (play.screen() == shell::screen::levelComplete) return {};
    return {"the level was left for " + inQuotes(play.screen())};
}

}  // namespace playtest
