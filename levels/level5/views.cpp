#include "levels/level5/flags.h"
#include "levels/level5/level5.h"

namespace levels::level5 {
namespace {

/// The wheels on their solution and the lid up. `prefix` is the path to them, less their numbers.
Pose openCanteen(std::string_view prefix) {
    return {canteenOpen, showFrames(numbered(prefix, 4), {3, 3, 3, 2})};
}

/// The wide views number their drawers differently from the close-ups. What is open shows its item
/// until that is taken.
Poses roomPictures() {
    const Poses frames{
        {"table_mc.drw4", 2, skyDrawerOpen},    {"table_mc.drw1", 4, brassDrawerOpen},
        {"table_mc.drw2", 2, breadDrawerOpen},  {"table_mc.drw5", 2, codeDrawerOpen},
        {"table_mc.drw3", 4, handleDrawerOpen}, {"table_mc.drw3.case_mc", 2, fruitCaseOpen},
        {"table_mc.drw6", 4, silverDrawerOpen}, openCanteen("s"),
        {"table_mc.plate_mc", 2, clocheOpen}};
    return frames + Poses{hideTaken(coaster, "table_mc.drw4"),
                          hideTaken(breadKnife, "table_mc.drw1"),
                          hideTaken(loaf, "table_mc.drw2"),
                          hideTaken(doorKey, "table_mc.drw5"),
                          hideTaken(brassKey, "table_mc.drw3.case_mc"),
                          hideTaken(notepad, "table_mc.drw6"),
                          hideTaken(pencil, "table_mc.plate_mc"),
                          hideTaken(drawerHandle, "s4")};
}

/// A close-up that only has to be seen.
View clue(std::string label, Flag seen) {
    return {.label = std::move(label), .parent = "pg1", .then = set(seen)};
}

/// A close-up of a drawer that leads on to its wheel lock, until that is solved.
View lockedDrawer(std::string label, const Path& drawer, const Path& hotspot, std::string lockView,
                  Flag open) {
    return {.label = std::move(label),
            .parent = "pg1",
            .controls = link(hotspot, std::move(lockView)),
            .poses = {unlocked(drawer, hotspot, open)}};
}

/// A close-up of a drawer with a keyhole.
View keyDrawer(std::string label, const Path& drawer, Flag open) {
    return {.label = std::move(label),
            .parent = "pg1",
            .controls = useTarget(drawer + ".hit"),
            .poses = {{drawer, 4, open}}};
}

}  // namespace

std::vector<View> views() {
    return {
        {.label = "pg1",
         .kind = View::Kind::Room,
         .controls = hotspots(
             "hit", {"s1", "s2", "s4", "s5", "s7", "s8", "s9", "s10", "s11", "s12", "s13", "s15"}),
         .poses = roomPictures()},

        // ----- The clock and its drawer
        clue("s1", clockSeen),
        lockedDrawer("s2", "drw1", "hits1", "s3", skyDrawerOpen),
        {.label = "s3", .parent = "s2"},

        // ----- The hooks and the canteen
        clue("s4", hooksSeen),
        {.label = "s5", .parent = "pg1", .poses = {openCanteen("table.s")}},
        {.label = "s6", .parent = "s5", .controls = offer(drawerHandle)},

        // ----- The fruit bowl and the drawer without a handle
        clue("s7", fruitSeen),
        {.label = "s8",
         .parent = "pg1",
         .controls = useTarget("drw3"),
         .poses = {{"drw3", 4, handleDrawerOpen}, {"drw3", 5, fruitCaseOpen}}},

        // ----- The knife, the loaf and the notepad
        keyDrawer("s9", "drw4", brassDrawerOpen),
        {.label = "s10",
         .parent = "pg1",
         .controls = opensOnPress("drw5", breadDrawerOpen),
         .poses = {{"drw5", 2, breadDrawerOpen}}},
        keyDrawer("s11", "drw6", silverDrawerOpen),

        // ----- The pencil and the door key
        {.label = "s12", .parent = "pg1", .poses = {{"plate_mc", 2, clocheOpen}}},
        lockedDrawer("s13", "drw7", "hits2", "s14", codeDrawerOpen),
        {.label = "s14", .parent = "s13"},

        // ----- The way out
        {.label = "s15",
         .parent = "pg1",
         .controls = {link("hits3", "s16"), link("hits4", "s8"), link("hits5", "s10"),
                      link("hits6", "s2"), link("hits7", "s13"), link("hits8", "s11"),
                      link("hits9", "s5")},
         .poses = roomPictures()},
        {.label = "s16",
         .parent = "s15",
         .controls = useTarget("door_mc.hit"),
         .poses = roomPictures()},
        completion("end", roomPictures()),
    };
}

}  // namespace levels::level5
