/*
 * Builds locks whose wheels step through frames, and widgets that start such a lock after a delay.
 * Each press turns its wheel and then tests all the faces together with the gate; on success the
 * wheels are disarmed, unless they stay armed, before onSolved runs. The families set the delays
 * and the point at which the interstitial comes.
 */
#include "levels/common/wheel_lock.h"

#include <string>

#include "levels/common/level.h"

namespace levels {
namespace {

Script turn(Path face, int states) {
    return [face = std::move(face), states](const Cue& cue) {
        // Frames count from 1 and wrap: with 10 states, frame 3 goes to 4 and frame 10 to 1. There
        // must be at least one state.
        if (Clip* clip = cue.at(face)) clip->gotoAndStop(clip->currentFrame() % states + 1);
    };
}

}  // namespace

WheelLock::operator Script() const {
    Paths faces;
    std::vector<Script> success;
    for (const Path& wheel : wheels) {
        // The press lands on the wheel, but the frame may belong to a clip inside it.
        faces.push_back(face.empty() ? wheel : wheel + '.' + face);
        if (!staysArmed) success.push_back(disarm(wheel));
    }
    success.push_back(onSolved);

    const Script test = when(onFrames(faces, target) && gate, success);
    std::vector<Script> arm(wheels.size());
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        // The turn comes first, so the test sees the new face.
        arm[i] = on(event, wheels[i], {turn(faces[i], states), test});
    }
    // An answer that leaves wheels out would open the lock whatever they show.
    if (!target.empty() && target.size() != wheels.size()) {
        arm.emplace_back([wheels = wheels.size(), faces = target.size()](const Cue& cue) {
            cue.level.scene().stage().reportDefect("a lock of " + std::to_string(wheels) +
                                                   " wheels has an answer of " +
                                                   std::to_string(faces) + " faces");
        });
    }
    return arm;
}

WheelFamily runningCounter() {
    return {.wheelPrefix = "s",
            .startDelay = 300ms,
            .outcomeDelay = 100ms,
            .deadOnceOpen = true,
            .onSolved = interstitial()};
}

WheelFamily explicitTest() {
    return {
        .wheelPrefix = "g", .startDelay = 400ms, .outcomeDelay = 300ms, .onSolved = interstitial()};
}

// Here the interstitial follows the delayed outcome; the other families run it as soon as the lock
// is solved.
WheelFamily gatedCounter() {
    return {.wheelPrefix = "z",
            .startDelay = 300ms,
            .outcomeDelay = 300ms,
            .afterOutcome = interstitial()};
}

WheelWidget::operator Part() const {
    // The flag is set before the outcome runs, so the outcome already sees it.
    const Script lock = WheelLock{
        .wheels = numbered(family.wheelPrefix, wheels),
        .states = states,
        .target = target,
        .gate = gate,
        .onSolved = {family.onSolved,
                     after(family.outcomeDelay, {set(sets), outcome, family.afterOutcome})},
    };
    // By the end of the start delay the widget may have been sent to a frame without wheels.
    const Script start =
        when(onFrame(itself, 1) && (family.deadOnceOpen ? !sets : Condition()), lock);
    return {symbol, {{1, family.startDelay == 0ms ? start : after(family.startDelay, start)}}};
}

}  // namespace levels
