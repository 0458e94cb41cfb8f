/*
 * Works out from the flags which frame each piece of scenery should be on when a view is shown.
 * Most functions take the clip's path, so one set of poses can serve a room and its close-ups.
 * Flags add up as the player goes on, so several conditions can hold at once; such poses are
 * listed in order of progress, and the last match decides.
 */
#include "levels/level3/poses.h"

#include "levels/common/level.h"
#include "levels/level3/flags.h"

namespace levels::level3 {
namespace {

/// Whether the view on screen has the clip.
Condition present(Path clip) {
    // The lookup waits until the pose is tried, since the view on screen isn't known when the
    // tables are built. The lambda owns its path for the same reason.
    return
        [clip = std::move(clip)](const Cue& cue) { return cue.level.clip().find(clip) != nullptr; };
}

}  // namespace

RoomCopy looseItem(const Path& clip, Item item) {
    return {clip, {{taken(item), hide(clip)}}};
}

RoomCopy boxCopy(const Box& box) {
    return {box.clip, box.poses()};
}

std::vector<View> roomWithCloseUps(View room, const std::vector<RoomCopy>& copies,
                                   std::vector<View> closeUps) {
    Poses glimpses;
    for (const RoomCopy& copy : copies) {
        for (const Pose& pose : copy.poses) {
            room.poses.push_back(pose);
            // The room has its copies, so its poses need no check; a close-up may show only some
            // of them.
            glimpses.emplace_back(present(copy.clip) && pose.when, pose.then);
        }
    }
    // Glimpses go first, so that a close-up's own poses have the last word.
    for (View& closeUp : closeUps) closeUp.poses = glimpses + closeUp.poses;
    // Added after the loop, so the room doesn't get the glimpses too. It ends up as the first
    // view.
    closeUps.insert(closeUps.begin(), std::move(room));
    return closeUps;
}

// ----- The kitchen

Poses ovenPoses(const Path& oven) {
    // While the rabbit bakes, mouldInOven and `baking` both hold; the !baking on frame 3 leaves
    // just frame 4.
    return {{oven, 2, !mouldInOven && ovenOpened},
            {oven, 1, !mouldInOven && ovenShutAgain},
            {oven, 3, mouldInOven && !baking},
            {oven, 4, baking && !baked},
            {oven, 5, baked}};
}

Poses tapPoses(const Path& water) {
    return {{water, 2, cupUnderTap},
            {water, 3, tapRunning},
            {water, 4, cupFilled},
            hideTaken(cupOfWater, water)};
}

Poses mixerPoses(const Path& mixer) {
    const Path bowl = mixer + ".mix";
    // Once the mould is filled, the ingredient flags no longer count, and frame 18 lasts until the
    // mould is taken.
    const Condition mixing = !mouldFilled;
    return {showIf(mixer, bowlPlaced),
            {bowl, 5, mixing && butterIn},
            {bowl, 7, mixing && milkIn},
            {bowl, 9, mixing && sugarIn},
            {bowl, 11, mixing && flourIn},
            {bowl, 13, mixing && cocoaIn},
            {bowl, 17, mixing && batterReady},
            {bowl + ".figtoy", 4, mixing && mouldLaid},
            {bowl, 18, mouldFilled && !taken(filledMould)},
            // Or the mould's outline would ask for it a second time.
            {taken(filledMould), hide(bowl + ".figtoy")}};
}

Poses rabbitPoses(const Path& rabbit) {
    return {{rabbit, 2, rabbitAwake}, {rabbit, 3, rabbitFed}};
}

// ----- The garden room

Condition allGlowingEggsSet() {
    return allOf({starryEggSet, ringedEggSet, wavyEggSet, chequeredEggSet});
}

Poses glowingEggPoses(const Path& nests) {
    return {{nests + ".fg1", 2, starryEggSet},
            {nests + ".fg2", 2, ringedEggSet},
            {nests + ".fg3", 2, wavyEggSet},
            {nests + ".fg4", 2, chequeredEggSet}};
}

Poses glowBoxPoses(const Path& box, const Path& nests, const Path& prefix) {
    const Script light = showFrames(numbered(box + '.' + prefix, 4), {2, 2, 2, 2});
    Poses poses{{glowBoxOpen, {showFrame(box, 2), light}}};
    const Poses eggs = glowingEggPoses(box + '.' + nests);
    for (const Pose& egg : eggs) {
        // An open box is on frame 2, so the eggs are posed only while it is shut.
        poses.emplace_back(!glowBoxOpen && egg.when, egg.then);
    }
    return poses;
}

Condition allBalloonsTied() {
    return allOf({butterflyTied, starTied, cloudTied, heartTied, bellTied, fishTied});
}

Script liftLid(const Path& parcel) {
    // Parentheses matter here: vector(6, 2) is six twos, one for each clip, while braces would
    // make a list of 6 and 2.
    return {showFrame(parcel, 2), showFrames(numbered(parcel + ".ve", 6), std::vector(6, 2))};
}

Poses balloonPoses(const Path& parcel) {
    const Path place = parcel + ".baloon1.cl";
    // The places go when the lid lifts, and a view may be entered again without being rebuilt.
    const Condition shut = !allBalloonsTied();
    // With five balloons tied, five places show them; the sixth makes `shut` false, and only the
    // lifted lid is posed.
    return {{place + '1', 2, shut && butterflyTied}, {place + '2', 2, shut && starTied},
            {place + '3', 2, shut && cloudTied},     {place + '4', 2, shut && heartTied},
            {place + '5', 2, shut && bellTied},      {place + '6', 2, shut && fishTied},
            {allBalloonsTied(), liftLid(parcel)}};
}

Script openRabbitHouse(const Path& house) {
    const Path front = house + ".fixt1.fixt2.fixt3";
    return {showFrame(front + ".topt", 2), showFrame(front + ".opt", 2)};
}

// Only shows clips and never hides one, so a balloon not yet blown up stays as the view has it.
Script showBlownUp(const Path& prefix) {
    std::vector<Script> steps;
    for (int n = 1; n <= 4; ++n)
        steps.push_back(when(blownUp(n), show(prefix + std::to_string(n))));
    return steps;
}

}  // namespace levels::level3
