/*
 * Builds the rows that plans are written with. The Pose constructors and helpers pair a condition
 * with a script, completion() makes the view that ends a level, and items() numbers a list from 1.
 */
#include "levels/common/plan.h"

namespace levels {

Pose::Pose(Path clip, int frame, Condition when)
    : Pose(std::move(when), showFrame(std::move(clip), frame)) {}

Pose::Pose(Condition when, Script then) : when(std::move(when)), then(std::move(then)) {}

// `when` keeps its default here, and the script decides for itself what to do.
Pose::Pose(Script always) : then(std::move(always)) {}

Pose standsOpen(const Path& container, Condition open, const std::vector<Item>& inside, int frame) {
    return {std::move(open), {showFrame(container, frame), hideTaken(inside, container)}};
}

Pose unlocked(Path container, Path wayToLock, Flag solved) {
    return {solved, {hide(std::move(wayToLock)), showFrame(std::move(container), 2)}};
}

// A player who stepped back from the opening door has the back button again.
View completion(std::string label, Poses poses) {
    return {.label = std::move(label),
            .kind = View::Kind::FollowOn,
            .poses = std::move(poses),
            .then = {hideBack(), escape()}};
}

std::vector<Item> items(int count) {
    std::vector<Item> all;
    // Ids start at 1, and a count of 0 or less gives an empty list.
    for (int id = 1; id <= count; ++id) all.push_back({id});
    return all;
}

}  // namespace levels
