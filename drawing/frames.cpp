/*
 * Holds a set of frames as a list of inclusive ranges. The ranges may overlap and are not merged,
 * so contains() tries them in turn and upTo() walks the frame numbers, which keeps its result
 * ascending and free of repeats. A range without an end stores `open`, the largest int, so
 * comparisons need no special case.
 */
#include "drawing/frames.h"

#include <algorithm>

#include "drawing/text.h"

namespace drawing {

std::optional<Frames> Frames::parse(std::string_view text) {
    Frames frames;
    // A default Frames holds every frame, so that range has to go before the named ones are added.
    frames.ranges_.clear();
    for (const std::string_view part : split(text, ",")) {
        const auto dash = part.find('-');
        const auto first = toNumber<int>(part.substr(0, dash));
        auto last = first;
        if (dash != std::string_view::npos) {
            last = dash + 1 == part.size() ? open : toNumber<int>(part.substr(dash + 1));
        }
        if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
        frames.ranges_.push_back({*first, *last});
    }
    if (frames.ranges_.empty() || frames.highestNamed() > limit) return std::nullopt;
    return frames;
}

bool Frames::contains(int frame) const {
    return std::ranges::any_of(ranges_, [frame](const Range& range) {
        return range.first <= frame && frame <= range.last;
    });
}

int Frames::highestNamed() const {
    int highest = 0;
    // An open end names no frame, so "2-4,9-" gives 9, and parse() can hold open lists to the
    // limit too.
    for (const auto [first, last] : ranges_)
        highest = std::max(highest, last == open ? first : last);
    return highest;
}

std::vector<int> Frames::upTo(int last) const {
    std::vector<int> frames;
    for (int frame = 1; frame <= last; ++frame) {
        if (contains(frame)) frames.push_back(frame);
    }
    return frames;
}

Frames Frames::operator&(const Frames& other) const {
    Frames both;
    both.ranges_.clear();
    for (const Range& mine : ranges_) {
        for (const Range& theirs : other.ranges_) {
            // 2-4 and 3-9 share 3-4, while 2-4 and 7-9 give 7-4, which is empty and dropped.
            const Range shared{std::max(mine.first, theirs.first),
                               std::min(mine.last, theirs.last)};
            if (shared.first <= shared.last) both.ranges_.push_back(shared);
        }
    }
    return both;
}

}  // namespace drawing
