/*
 * Moves the level between views and keeps the back button and room arrows in step. Entry by an
 * arrow, by the back button or by a script goes through show(), which numbers the visit, arranges
 * the buttons, goes to the view's frame and runs its scripts. The visit number lets a running
 * entry, or a late action, notice that another view has been entered meanwhile. Close-ups push
 * their parent on a stack, which the back button pops.
 */
#include "levels/common/views.h"

#include <algorithm>

#include "levels/common/hud.h"
#include "levels/common/level.h"

namespace levels {
namespace {

constexpr display::Point backPosition{62, 658};
constexpr display::Point leftArrowPosition{40, 360};
constexpr display::Point rightArrowPosition{1108, 360};

}  // namespace

Views::Views(Level& level)
    : level_(level),
      back_(addHud(level.clip(), "back-button", level.variant().names.backButton, backPosition)) {
    const Variant::Navigation& style = level.variant().navigation;
    back_.on(style.backEvent, "back", [this, delay = style.backDelay](Clip&) {
        if (delay == 0ms) return goBack();
        level_.scene().after(delay, [this] { goBack(); });
    });
    for (const RoomArrow& arrow : level.plan().arrows) {
        // Several ways may share a side, but each side gets one button, and arrangeButtons picks
        // its way for the view.
        if (!arrows_.contains(arrow.side)) arrows_.emplace(arrow.side, addArrow(arrow.side));
    }
}

Views::Arrow Views::addArrow(RoomArrow::Side side) {
    const Variant::Names& names = level_.variant().names;
    const bool left = side == RoomArrow::Side::Left;
    Clip& button = addHud(level_.clip(), left ? "arrow-left" : "arrow-right",
                          left ? names.leftArrow : names.rightArrow,
                          left ? leftArrowPosition : rightArrowPosition);
    button.on(Pointer::Press, "room", [this, side](Clip&) {
        if (const RoomArrow* way = arrows_.at(side).shown) show(way->to);
    });
    return {&button};
}

void Views::show(std::string_view label) {
    const Plan& plan = level_.plan();
    const auto view = std::ranges::find(plan.views, label, &View::label);
    // An unknown label leaves the visit, the back stack and the buttons untouched.
    if (view == plan.views.end()) {
        level_.scene().stage().reportDefect("no view \"" + std::string(label) + '"');
        return;
    }

    const int visit = ++visit_;
    current_ = &*view;
    if (view->kind == View::Kind::CloseUp) backStack_.push_back(view->parent);
    // A follow-on view keeps the buttons, and the close-up state, of the view before it.
    if (view->kind != View::Kind::FollowOn) arrangeButtons(*view);
    level_.clip().gotoAndStop(view->label);
    if (view == plan.views.begin()) level_.enterFirstRoom();

    // Any of these may send the level on to another view, and the rest then does not apply.
    const auto run = [&, cue = level_.cue()](const Script& script, const Condition& when = {}) {
        // The condition is tested just before its script, so a pose sees what earlier ones
        // changed.
        if (visit_ == visit && when(cue)) script(cue);
    };
    run(plan.onEntry);
    run(view->controls);
    for (const Pose& pose : view->poses) run(pose.then, pose.when);
    run(view->then);
}

void Views::arrangeButtons(const View& view) {
    inCloseUp_ = view.kind == View::Kind::CloseUp;
    restoreBack();
    if (inCloseUp_ && level_.variant().navigation.arrowsStayInCloseUps) return;
    const std::vector<RoomArrow>& ways = level_.plan().arrows;
    for (auto& [side, arrow] : arrows_) {
        // If two ways match the side and the view, the first in the plan wins.
        const auto way = std::ranges::find_if(ways, [&, side = side](const RoomArrow& candidate) {
            return candidate.side == side && candidate.from == view.label;
        });
        arrow.shown = way == ways.end() ? nullptr : &*way;
        arrow.button->setVisible(arrow.shown != nullptr);
    }
}

void Views::goBack() {
    if (backStack_.empty()) return;
    // The label is moved out first because pop_back destroys the entry and show() may push a new
    // one.
    const std::string parent = std::move(backStack_.back());
    backStack_.pop_back();
    show(parent);
}

// Needs a view on screen, as it reads current_.
void Views::catchUpWith(const std::function<void()>& lateAction) {
    const int visit = visit_;
    const Cue cue{level_, level_.clip(), current_->label};
    std::vector<const Pose*> waiting;
    for (const Pose& pose : current_->poses) {
        // Poses that already hold are left out, so only those the action turns from false to true
        // run.
        if (!pose.when(cue)) waiting.push_back(&pose);
    }
    lateAction();
    for (const Pose* pose : waiting) {
        // If the action entered another view, show() has already run that view's poses, and these
        // no longer apply.
        if (visit_ == visit && pose->when(cue)) pose->then(level_.cue());
    }
}

}  // namespace levels
