/*
 * Turns clip paths and clips into touches on the Playthrough. The Finder picks the point within
 * the present root; the rush methods only touch, while the tap methods then run the pause, which
 * is where game time can pass. A tap that cannot be made throws Failure, except in tapIfThere,
 * which returns false.
 */
#include "tools/playtest/player.h"

#include <string>

#include "tools/playtest/clip_path.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/tap_spot.h"
#include "tools/playtest/words.h"

namespace playtest {

using display::Clip;

bool Player::canTap(std::string_view path) const {
    return finder_.tappable(root(), path).has_value();
}

std::shared_ptr<Clip> Player::find(std::string_view path) const {
    return finder_.clip(root(), path);
}

void Player::rush(std::string_view path) {
    play_.touch(finder_.target(root(), path).spot);
}

void Player::rush(const Clip& clip) {
    if (!clip.shown()) throw Failure(inQuotes(pathOf(clip)) + " is not shown");
    const auto spot = finder_.spotOf(clip);
    if (!spot) throw Failure(whyNoTapSpot(clip));
    play_.touch(*spot);
}

void Player::tap(std::string_view path) {
    rush(path);
    pause();
}

void Player::tap(const Clip& clip) {
    rush(clip);
    pause();
}

// Taps the very spot that the lookup found. True means only that the tap was made, not that it had
// an effect.
bool Player::tapIfThere(std::string_view path) {
    const auto target = finder_.tappable(root(), path);
    if (!target) return false;
    play_.touch(target->spot);
    pause();
    return true;
}

void Player::rushSelect(int item) {
    auto& strip = play_.runningLevel().strip();
    const auto wanted = strip.pageOf(play_.item(item));
    if (!wanted) throw Failure("item " + std::to_string(item) + " is not held");

    const Clip& icon = strip.icon(play_.item(item));
    // Stops early once the icon can be tapped or is no longer shown. From page 1 to an item on
    // page 3 it taps next_inv twice.
    while (icon.shown() && strip.page() != *wanted && !finder_.spotOf(icon)) {
        const int page = strip.page();
        rush(page < *wanted ? "next_inv" : "prev_inv");
        // An arrow that leaves the page as it was would keep this loop going for ever.
        if (strip.page() == page) {
            throw Failure("the strip does not page to item " + std::to_string(item));
        }
    }
    rush(icon);
}

}  // namespace playtest
