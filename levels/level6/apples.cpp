/*
 * Runs the apple hunt from pick-up to full tray. Taking an apple sets its flag and raises two
 * counters, one for apples held and one for apples found. The tray accepts the stack once nine are
 * found, each laid apple lowers the held count, and the ninth filled hollow trades the stack for
 * the full picture.
 */
#include "levels/level6/apples.h"

#include "levels/common/level.h"
#include "levels/level6/flags.h"

namespace levels::level6 {
namespace {

constexpr const char* applesHeld = "apcount";
// Never lowered here, unlike applesHeld: after the first apple is laid, 8 are held but 9 are still
// found, so readyToLay() goes on accepting the rest.
constexpr const char* applesFound = "apcnt";

Path clipOf(Apple apple) {
    return "apple" + std::to_string(apple.id);
}

Path hollowClip(int hollow) {
    return "fr_mc.s" + std::to_string(hollow);
}

void changeStack(Level& level, int apples) {
    const int held = level.counter(applesHeld) += apples;
    level.strip().showCount(appleStack, held);
}

void addToStack(const Cue& cue) {
    ++cue.level.counter(applesFound);
    changeStack(cue.level, +1);
    cue.level.strip().add(appleStack);
}

/// The slot keeps its glow, though the stack has to be selected anew for the next hollow.
void takeFromStack(const Cue& cue) {
    cue.level.deselect();
    changeStack(cue.level, -1);
    cue.level.strip().icon(appleStack).setGlow({});
}

bool readyToLay(const Cue& cue) {
    return cue.level.counter(applesFound) == appleCount && cue.level.selection() == appleStack;
}

Script finishTray() {
    Condition allFilled;
    for (int n = 1; n <= appleCount; ++n) allFilled = allFilled && hollowFilled(n);
    return once(trayFull, allFilled, {consume(appleStack), showFrame("fr_mc", 2)});
}

}  // namespace

// An apple already found is hidden and gets no press handler, so it can't be counted twice.
Script offerApple(Apple apple) {
    const Path clip = clipOf(apple);
    return when(found(apple), hide(clip),
                onPress(clip, {hide(clip), set(found(apple)), addToStack}));
}

Script hideFound(Apple apple, const Path& holder) {
    return when(found(apple), hide(holder + '.' + clipOf(apple)));
}

Script trayControls() {
    std::vector<Script> controls;
    for (int n = 1; n <= appleCount; ++n) {
        const Script lay =
            once(hollowFilled(n), readyToLay, {takeFromStack, showFrame(hollowClip(n), 2)});
        // The check for a full tray follows every press, even one that laid nothing; it has no
        // effect until all nine hollows are filled.
        controls.push_back(onPress(hollowClip(n), {lay, after(300ms, finishTray())}));
    }
    return controls;
}

// The full tray is one picture, without hollows of its own.
Poses trayPoses() {
    Poses poses{{trayFull, {showFrame("fr_mc", 2), hideTaken(recipeCard, "fr_mc")}}};
    for (int n = 1; n <= appleCount; ++n) {
        poses.emplace_back(hollowClip(n), 2, hollowFilled(n) && !trayFull);
    }
    return poses;
}

}  // namespace levels::level6
