#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/common/actions.h"
#include "levels/common/flags.h"
#include "levels/common/script.h"
#include "levels/common/variant.h"

// The tables that make a level. Their scripts run on the level's own clip.
namespace levels {

/// How a view shows progress: what to do to its clips, which are built afresh at every entry,
/// if a condition holds.
struct Pose {
    Pose(Path clip, int frame, Condition when);
    Pose(Condition when, Script then);
    /// For a script that asks its own question, such as hideTaken().
    Pose(Script always);

    Condition when;
    Script then;
};

/// Applied in order, so a later pose of a clip wins over an earlier one.
using Poses = std::vector<Pose>;

/// A container is on its open frame, without whatever has been taken out of it.
Pose standsOpen(const Path& container, Condition open, const std::vector<Item>& inside = {},
                int frame = 2);
/// Once its lock is solved a container is on frame 2, and the way to the lock is gone.
Pose unlocked(Path container, Path wayToLock, Flag solved);

/// One labelled frame of the level. Entering it runs `controls`, `poses` and `then`, in that order.
struct View {
    enum class Kind {
        CloseUp,   ///< Shows the back button, which leads to `parent`.
        Room,      ///< Has no back button, but may have an arrow to the other room.
        FollowOn,  ///< Leaves the buttons, and the way back, as they were.
    };

    std::string label;
    std::string parent;
    Kind kind = Kind::CloseUp;
    Script controls;
    Poses poses;
    Script then;
};

/// The view that an opening exit door leads to, which ends the level.
View completion(std::string label, Poses poses = {});

/// A way from one room to another, by the arrow on that side of the screen. Each side has one
/// arrow, shown in the rooms that it leads out of.
struct RoomArrow {
    enum class Side { Left, Right };

    Side side;
    std::string from;
    std::string to;
};

/// What an item does on a use target. A rule that holds sets its flag, spends the item, runs
/// `then` and ends the selection.
struct Rule {
    enum class Spend {
        Consume,
        Lend,  ///< The icon is hidden and keeps its slot, until showIcon() or consume().
    };

    Item item;
    std::string target;  ///< The end of the target's path: "hit2", "drawer.hit". Empty for any.
    std::string view;    ///< Empty for any.
    Condition needs;
    Flag sets;
    Spend spend = Spend::Consume;
    Script then;
};

/// The examine panel that selecting an item opens.
struct Panel {
    Item item;
    std::string clip;   ///< Its instance name, and its id in the level's panels.svg.
    std::string close;  ///< The path of its close button, from the panel.
    Flag openFlag;      ///< Holds while this panel is open.
    Script onOpen;
    Script onClose;  ///< Runs when the icon is shown again; usually poses it like the panel.
    Condition usedUp = never();  ///< The close consumes the item.
};

/// Items that leave the strip when the thing inside them is taken, which a full strip allows.
struct Container {
    Item content;
    std::vector<Item> empties;
    Flag sets;
};

/// The script of a symbol in the art: what its clips do on entering each frame. These scripts run
/// on the clip. The common kinds are in parts.h.
struct Part {
    std::string symbol;  ///< Its `data-class`.
    std::map<int, Script> frames;
};

/// Joins two tables.
template <typename Row>
std::vector<Row> operator+(std::vector<Row> first, const std::vector<Row>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// items(3) is items 1, 2 and 3.
std::vector<Item> items(int count);

struct Plan {
    int number = 0;
    /// The assets folder, with `views.svg#views`, `icons.svg` and `panels.svg`.
    std::string art;
    Variant variant;
    std::vector<Item> items;
    /// The level's own flags. Those of the variant, the items and `Panel::openFlag` come with them.
    std::vector<FlagBank> flags;

    std::vector<View> views;  ///< The first is where the level starts.
    std::vector<RoomArrow> arrows;
    std::vector<Rule> rules;
    std::vector<Panel> panels;
    std::vector<Container> containers;
    std::vector<Part> parts;

    Script onStart;   ///< Once, with the timer.
    Script onEntry;   ///< First at every entry of any view.
    Script onPickUp;  ///< At every pick-up, when the item counts as taken but has no slot yet.
    /// Whether the exit sequence saves before it scores. It then saves again afterwards.
    bool savesBeforeScoring = false;
};

}  // namespace levels
