/*
 * Translates the common kinds of scene part into plain Parts, which are tables from frame number
 * to script. Most are a single table; StagedDevice assembles its table from runs, and
 * TimedAnimation reuses it with one run.
 */
#include "levels/common/parts.h"

namespace levels {

ItemDisplay::operator Part() const {
    return {symbol, {{frame, {set(sets), offer(offers), then}}}};
}

DisplayCopy::operator Part() const {
    return {symbol, {{frame, {set(sets), hideTaken(shows), then}}}};
}

StateMarker::operator Part() const {
    return {symbol, {{frame, set(sets)}}};
}

OpenerDoor::operator Part() const {
    return {
        symbol,
        {{1, onPress(opener, {set(sets), showFrame(itself, 2)})}, {2, {offer(offers), whenOpen}}}};
}

LockedContainer::operator Part() const {
    return {symbol, {{1, link(control, lockView)}, {2, {whenOpen, offer(offers)}}}};
}

StagedDevice::operator Part() const {
    Part part{symbol};
    const auto add = [&](int frame, const Script& script) {
        // Adds to what the frame already does. Runs may therefore share a frame: one ending on 5
        // and another starting there both leave their script on it.
        part.frames[frame] = {part.frames[frame], script};
    };
    for (const Run& run : runs) {
        if (run.busy) {
            add(run.first, busy());
            add(run.last, idle());
        }
        // The last frame gets no step, so the run stops there: a run from 2 to 5 steps on 2, 3 and
        // 4.
        for (int frame = run.first; frame < run.last; ++frame)
            add(frame, step(run.delay, frame + 1));
    }
    // These come after the runs, so a frame's own script follows the busy cover and the step set
    // up for it.
    for (const auto& [frame, script] : frames) add(frame, script);
    return part;
}

TimedAnimation::operator Part() const {
    return StagedDevice{symbol, {run}, {{run.last, {set(sets), offer(offers), then}}}};
}

PlayedAnimation::operator Part() const {
    return {symbol,
            {{1, {hideBack(), after(startDelay, playFrom(itself, 2))}},
             {last, {restoreBack(), set(sets), offer(offers)}}}};
}

UseTargetHolder::operator Part() const {
    Script script;
    // Each turn wraps the script so far, so the targets are set up in the order of the list.
    for (const Path& target : targets) script = {script, useTarget(target)};
    return {symbol, {{1, script}}};
}

}  // namespace levels
