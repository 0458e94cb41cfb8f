/*
 * Resolves a path to one clip and a spot where it can be pressed. shownMatches() gives the
 * candidates, spotOf() finds or recalls a spot for each, and shallowest() settles on one or throws
 * Failure. When remembering, spots_ carries spots from one search to the next.
 */
#include "tools/playtest/finder.h"

#include <algorithm>

#include "tools/playtest/clip_path.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/tap_spot.h"
#include "tools/playtest/words.h"

namespace playtest {
namespace {

using display::Clip;

/// One name is a different clip in each view, and an icon moves from slot to slot.
constexpr std::size_t spotsKeptPerPath = 8;

// Takes the list by value because it thins it out. Depths 2, 3, 3 give the clip at 2, while 2, 2,
// 3 are a tie.
Clip& shallowest(std::vector<Clip*> clips, std::string_view path) {
    if (clips.empty()) throw Failure("no shown clip matches " + inQuotes(path));
    const auto depth = [](const Clip* clip) { return depthOf(*clip); };
    const int least = depth(std::ranges::min(clips, {}, depth));
    std::erase_if(clips, [&](const Clip* clip) { return depth(clip) > least; });
    if (clips.size() == 1) return *clips.front();

    std::vector<std::string> names;
    for (const Clip* clip : clips) names.push_back(pathOf(*clip));
    throw Failure(inQuotes(path) + " is a tie between " + join(names, " and "));
}

}  // namespace

std::optional<display::Point> Finder::spotOf(const Clip& clip) {
    if (search_ == Search::EveryTime) return findTapSpot(clip);

    auto& known = spots_[clip.path()];
    const display::Rect bounds = tapBounds(clip);
    for (const display::Point spot : known) {
        // The clip may have moved or been covered since, so a remembered spot is tested again
        // before it is used.
        if (bounds.contains(spot) && stillTapSpot(clip, spot)) return spot;
    }
    const auto found = findTapSpot(clip);
    if (found && std::ranges::find(known, *found) == known.end()) {
        // New spots go to the end, so the first is the one found longest ago.
        if (known.size() == spotsKeptPerPath) known.erase(known.begin());
        known.push_back(*found);
    }
    return found;
}

std::optional<Target> Finder::tappable(Clip& root, std::string_view path) {
    std::vector<Clip*> clips;
    std::map<const Clip*, display::Point> spots;
    for (Clip* match : shownMatches(root, path)) {
        // Matches that cannot be pressed drop out before depth is compared, so a deeper clip that
        // can be pressed wins over a shallower one that cannot.
        if (const auto spot = spotOf(*match)) {
            clips.push_back(match);
            spots[match] = *spot;
        }
    }
    if (clips.empty()) return std::nullopt;
    Clip& best = shallowest(clips, path);
    return Target{best.shared_from_this(), spots[&best]};
}

Target Finder::target(Clip& root, std::string_view path) {
    if (auto found = tappable(root, path)) return *std::move(found);
    // No match can be pressed here. If there is no match at all, or a tie, shallowest() throws its
    // own Failure first.
    throw Failure(whyNoTapSpot(shallowest(shownMatches(root, path), path)));
}

std::shared_ptr<Clip> Finder::clip(Clip& root, std::string_view path) {
    const auto matches = shownMatches(root, path);
    // With a single match the answer is the same whether it can be pressed or not, so the search
    // for a spot is saved.
    if (matches.size() > 1) {
        if (const auto found = tappable(root, path)) return found->clip;
    }
    return shallowest(matches, path).shared_from_this();
}

}  // namespace playtest
