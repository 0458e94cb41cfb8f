#include "levels/common/plan.h"

namespace levels {

Pose::Pose(Path clip, int frame, Condition when)
    : Pose(std::move(when), showFrame(std::move(clip), frame)) {}

Pose::Pose(Condition when, Script then) : when(std::move(when)), then(std::move(then)) {}

Pose::Pose(Script always) : then(std::move(always)) {}

Poses operator+(Poses first, const Poses& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<Item> items(int count) {
    std::vector<Item> all;
    for (int id = 1; id <= count; ++id) all.push_back({id});
    return all;
}

}  // namespace levels
