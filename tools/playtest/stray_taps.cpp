/*
 * Makes random, hasty input for a level: strayTap rolls for one kind of action, and the helpers
 * pick the target. Points taken from the last press, the stage or a control go through touchAt,
 * which drops those on the banner or on a way out of the level. Selecting an item and going back
 * are handed to the Player instead.
 */
#include "tools/playtest/stray_taps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/playtest/clip_path.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/tap_spot.h"

namespace playtest {
namespace {

using display::Clip;
using display::Point;

// Climbs the parents, since a press may hit a clip inside the button; a null clip ends the climb.
bool leavesTheLevel(const Clip* clip) {
    constexpr std::array<std::string_view, 3> exits{"menuBtn", "levelSelectBtn", "yes_btn"};
    return clip && (std::ranges::count(exits, clip->name()) > 0 || leavesTheLevel(clip->parent()));
}

/// Whole numbers, so that a route can give the very same point.
Point pointIn(const display::Rect& area, Dice& dice) {
    const auto along = [&](double length) { return dice.below(std::lround(std::ceil(length))); };
    return {std::floor(area.x) + along(area.width), std::floor(area.y) + along(area.height)};
}

void touchAt(Playthrough& play, Point point, Dice& dice) {
    if (bannerArea.contains(point) || leavesTheLevel(play.stage().clipAt(point))) return;
    if (dice.chance(90)) return play.touch(point);
    play.press(point);
    pauseBriefly(play, dice);
    play.release();
}

/// Any sliver of a control will do: what a finger can hit by accident matters too.
void touchAnyControl(Player& player, Dice& dice) {
    constexpr int triesPerControl = 2;
    auto controls = shownControls(player.root());
    dice.shuffle(controls);
    for (const Clip* control : controls) {
        const display::Rect bounds = tapBounds(*control);
        if (bounds.empty() || leavesTheLevel(control)) continue;
        for (int tries = 0; tries < triesPerControl; ++tries) {
            const Point point = pointIn(bounds, dice);
            // The bounds are a box, so the point may miss the control's shapes or hit something in
            // front of it.
            if (isWithin(player.play().stage().clipAt(point), *control)) {
                return touchAt(player.play(), point, dice);
            }
        }
    }
}

void selectAnyItem(Player& player, Dice& dice) {
    const auto items = player.play().runningLevel().strip().held();
    if (!items.empty()) player.rushSelect(items[dice.below(items.size())].id);
}

}  // namespace

void pauseBriefly(Playthrough& play, Dice& dice) {
    // 100 stands twice to double its share; a draw of 0 means no wait.
    const int longest = dice.oneOf({0, 20, 100, 100, 300, 500});
    play.wait(std::chrono::milliseconds(dice.below(longest + 1)));
}

void strayTap(Player& player, Dice& dice) {
    Playthrough& play = player.play();
    // Of the rolls 0 to 99, 15 repeat the last press, 15 go back, 20 select an item, 10 touch any
    // point and 40 a control.
    const int roll = dice.below(100);
    try {
        if (roll < 15) {
            touchAt(play, play.lastPress().point, dice);
        } else if (roll < 30) {
            player.rush(play.runningLevel().variant().names.backButton);
        } else if (roll < 50) {
            selectAnyItem(player, dice);
        } else if (roll < 60) {
            touchAt(play, pointIn({0, 0, display::stageWidth, display::stageHeight}, dice), dice);
        } else {
            touchAnyControl(player, dice);
        }
    } catch (const Failure&) {
        // The action drawn could not be done just now, so a control is touched instead.
        touchAnyControl(player, dice);
    }
}

}  // namespace playtest
