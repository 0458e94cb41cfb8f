#pragma once

#include "levels/common/plan.h"
#include "levels/level2/flags.h"

namespace levels::level2 {

/// A room shows the door open, and from then on its close-ups do too.
inline Pose inRoom(const Path& clip, Door door) {
    return {door.open, {set(door.shown), showFrame(clip, 2)}};
}

/// A picture of something that opens, without whatever has been taken out of it.
inline Pose picture(const Path& clip, Condition open, const std::vector<Item>& inside = {}) {
    return {std::move(open), {showFrame(clip, 2), hideTaken(inside, clip)}};
}

}  // namespace levels::level2
