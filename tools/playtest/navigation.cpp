/*
 * Moves a player between the views of a level along the ways of a guide. goToView plans a shortest
 * trip, takes only its first way and plans again from the view it then finds, so a tap that leads
 * elsewhere does no harm to the plan. Ways that fail are shut for the rest of that call, and the
 * back button serves where no way is left.
 */
#include "tools/playtest/navigation.h"

#include <deque>
#include <set>
#include <span>

#include "tools/playtest/failure.h"

namespace playtest {
namespace {

using Way = Guide::Way;

// Counts rounds of the loop in goToView, failed ways and steps back included.
constexpr int longestTrip = 24;

// A view that the guide does not know gives an empty span. The span points into the guide, so the
// address of a way can identify it in the set of shut ways.
std::span<const Way> waysFrom(const Guide& guide, std::string_view view) {
    const auto found = guide.ways.find(view);
    return found == guide.ways.end() ? std::span<const Way>{} : found->second;
}

/// The first way of a shortest trip; null if there is no trip.
const Way* firstWay(const Guide& guide, std::string_view from, std::string_view to,
                    const std::set<const Way*>& shut) {
    struct Reached {
        std::string_view view;
        const Way* first;
    };
    // A view is marked when it is queued, so it is queued once at most and circles in the guide
    // come to an end.
    std::set<std::string_view> seen{from};
    for (std::deque<Reached> queue{{from, nullptr}}; !queue.empty(); queue.pop_front()) {
        const auto [view, first] = queue.front();
        if (view == to) return first;
        for (const Way& way : waysFrom(guide, view)) {
            // The test for a shut way comes first: otherwise its target would be marked as seen,
            // and an open way to the same view would be passed over.
            if (shut.contains(&way) || !seen.insert(way.to).second) continue;
            // Later views inherit the first way. With ways A to B and B to C, a trip from A to C
            // reaches C carrying the way from A to B, which is returned.
            queue.push_back({way.to, first ? first : &way});
        }
    }
    return nullptr;
}

bool goBack(Player& player) {
    // Copied, because view() returns only a string_view and the tap may change the label behind
    // it.
    const std::string from(player.play().view());
    if (!player.tapIfThere(player.play().runningLevel().variant().names.backButton)) return false;
    if (player.play().view() == from) player.play().settle();  // Some back buttons act late.
    return player.play().view() != from;
}

void take(Player& player, const Way& way) {
    player.tap(way.control);
    if (player.play().view() != way.to) player.play().settle();
    if (player.play().view() != way.to) {
        throw Failure(inQuotes(way.control) + " led to " + inQuotes(player.play().view()) +
                      ", not to " + inQuotes(way.to));
    }
}

}  // namespace

void goToView(Player& player, const Guide& guide, const std::string& view) {
    std::set<const Way*> shut;
    std::string setbacks;
    for (int taps = 0; player.play().view() != view; ++taps) {
        const std::string here(player.play().view());
        const Way* way = firstWay(guide, here, view, shut);
        // goBack acts within this condition: if it succeeds there is no way to take below, and the
        // next round plans from the view it led to.
        if (taps == longestTrip || (!way && !goBack(player))) {
            throw Failure("no way from " + inQuotes(here) + " to " + inQuotes(view) + setbacks);
        }
        try {
            if (way) take(player, *way);
        } catch (const Failure& failure) {
            shut.insert(way);
            setbacks += " (in " + inQuotes(here) + ", " + failure.what() + ')';
        }
    }
}

// Falls back on the first way whose control can be tapped. If there is none, the player stays
// without a Failure.
void leaveView(Player& player, const Guide& guide) {
    if (goBack(player)) return;
    for (const Way& way : waysFrom(guide, player.play().view())) {
        if (player.tapIfThere(way.control)) return;
    }
}

}  // namespace playtest
