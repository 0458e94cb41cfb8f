/*
 * Turns the lock data into scripts and poses, so that one Lock drives the live wheels, the picture
 * of its code, the way in from the close-up and the removal of its clue. A box is shut until its
 * lock is open, then open, then shut on its code once everything it held is taken. The open pose
 * still holds when the emptied one does, so the emptied one has to come later in the list.
 */
#include "levels/level3/locks.h"

#include "levels/common/wheel_lock.h"

namespace levels::level3 {
namespace {

/// Wheels whose place in the code is their first frame are left as they are drawn.
Script poseWheels(const Path& prefix, const std::vector<int>& code, int offset) {
    const Paths wheels = numbered(prefix, static_cast<int>(code.size()));
    std::vector<Script> steps;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // For flowerLock the code is frames 1, 3, 2 and 4, so the first wheel is skipped and three
        // are posed.
        if (code[i] != 1) steps.push_back(showFrame(wheels[i], code[i] + offset));
    }
    return steps;
}

// Not the opposite of emptied(): with one of starLock's two items taken, neither holds.
Condition untouched(const Lock& lock) {
    Condition none;
    for (const Item item : lock.holds) none = none && !taken(item);
    return none;
}

}  // namespace

Script Lock::arm(const Path& prefix, Script onSolved) const {
    // The open flag is set before `onSolved` runs, so the view it leads to already finds the lock
    // open.
    return WheelLock{.wheels = numbered(prefix, static_cast<int>(code.size())),
                     .states = states,
                     .target = code,
                     .gate = gate,
                     .event = Pointer::Click,
                     .staysArmed = true,
                     .onSolved = {set(open), std::move(onSolved)}};
}

Script Lock::showCode(const Path& prefix) const {
    return poseWheels(prefix, code, 0);
}

Script Lock::showShiftedCode(const Path& prefix) const {
    return poseWheels(prefix, code, 1);
}

Script Lock::spendClue() const {
    return clueSpent.isNone() ? Script() : when(open, discard(clue, clueSpent));
}

Poses Box::poses() const {
    const Script code = wheels.empty() ? Script() : lock.showCode(clip + '.' + wheels);
    return {{lock.open, {showFrame(clip, 2), whenOpen}},
            {lock.emptied(), {showFrame(clip, 1), code}}};
}

Poses approach(const Box& box, const Path& hotspot, std::string lockView,
               const std::vector<Reopener>& reopeners) {
    const Condition emptied = box.lock.emptied();
    Poses poses = Poses{{untouched(box.lock), link(hotspot, std::move(lockView))}} + box.poses() +
                  Poses{box.lock.spendClue(), {emptied, hide(hotspot)}};
    // Reopeners appear only once the box is empty, when the hotspot that led to the lock has gone.
    for (const Reopener& reopener : reopeners) {
        const Script leave = reopener.stays ? Script() : hide(reopener.hotspot);
        poses.emplace_back(showIf(reopener.hotspot, emptied));
        poses.emplace_back(emptied,
                           onPress(reopener.hotspot, {showFrame(box.clip, reopener.frame), leave}));
    }
    return poses;
}

View lockView(std::string label, const std::string& parent, const Box& box) {
    return {.label = std::move(label),
            .parent = parent,
            .controls = box.lock.arm(box.clip + '.' + box.wheels, goTo(parent)),
            .poses = {{box.clip, 2, box.lock.open}}};
}

}  // namespace levels::level3
