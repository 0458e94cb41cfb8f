#include "levels/level2/flags.h"
#include "levels/level2/level2.h"

namespace levels::level2 {
namespace {

/// A tile is a faint shape in its hollow until it is placed. All eight open the box.
Poses tileBox(const Path& clip) {
    Poses poses;
    for (const Hollow& hollow : hollows) {
        poses.emplace_back(hollow.filled, setAlpha(clip + '.' + hollow.name, 1));
    }
    return poses + Poses{standsOpen(clip, allTilesPlaced(), {matches})};
}

Script tileBoxTargets() {
    std::vector<Script> targets;
    targets.reserve(hollows.size());
    for (const Hollow& hollow : hollows) {
        targets.push_back(useTarget(Path("matchbox.") + hollow.name));
    }
    return targets;
}

/// The drawer stands open until its tile is taken.
Poses drawer(const Path& clip) {
    return {{drawerUnlocked, {showFrame(clip, 2), showDrawerCode(clip)}},
            {clip, 1, taken(crossTile)}};
}

/// The safe's cover drops again between visits, unless the safe has been unlocked and the tile
/// beside it taken.
Condition safeStaysUncovered() {
    return safeUnlocked && taken(heartTile);
}

/// As its close-up will show it next: with the cover down, or the safe open.
Poses sideboardPicture() {
    const Condition uncovered = safeStaysUncovered() || safeSeenEmpty;
    return {hideTaken({secondBattery, heartTile}, "tv"),
            {"tv", 2, sideboardOpen},
            {"tv", 3, uncovered},
            standsOpen("tv.ttv", uncovered, {diamondTile})};
}

}  // namespace

std::vector<View> diningRoomViews() {
    return {
        {.label = "room2",
         .kind = View::Kind::Room,
         .controls = hotspots("hitplacesec", numbered("zss", 5)),
         .poses = Poses{inRoom("bg2open1", batteryCupboard),
                        inRoom("bgtha", till),
                        hideTaken(deadRemote, "bgtha"),
                        hideTaken(moonTile),
                        {"rtv", 2, televisionOn},
                        {"ed", 3, exitOpen}} +
                  drawer("numcc") + tileBox("puz") + sideboardPicture()},

        {.label = "zss1",
         .parent = "room2",
         .controls = onClick("ddh", {set(sideboardOpen), showFrame("dd", 2)}),
         .poses = {{"dd", 3, safeUncovered},
                   {"dd", 2, sideboardOpen},
                   {"dd", 3, safeStaysUncovered()},
                   {"dd", 2, safeSeenEmpty}}},

        {.label = "zss2",
         .parent = "room2",
         .controls = useTarget("hit10"),
         .poses = {{"rtv", 2, televisionOn}}},

        {.label = "zss3",
         .parent = "room2",
         .controls = {drawerLock(), tileBoxTargets()},
         .poses = drawer("opnum1") + tileBox("matchbox")},

        {.label = "zss4",
         .parent = "room2",
         .controls = {offer(moonTile), onClick("tha", {showFrame("tha", 2), set(till.open)})},
         .poses = Poses{{"hty", 2, batteryCupboard.open}, {"tha", 2, till.shown}} +
                  tileBox("matchbox") + drawer("opnum1") + Poses{{"opnum1", 1, drawerPushedShut}}},

        {.label = "zss5",
         .parent = "room2",
         .controls = useTarget("hit22"),
         .poses = tileBox("matchbox") + drawer("opnum1") + sideboardPicture() +
                  Poses{{"etv", 2, channelSeen},
                        {exitOpen, {showFrame("escapedoor", 3), hide("hit22")}}}},

        // Unlike completion(), this leaves the back button as it is.
        {.label = "dooropen_bg", .kind = View::Kind::FollowOn, .then = escape()},
    };
}

}  // namespace levels::level2
