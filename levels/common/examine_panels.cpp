/*
 * Builds all the plan's panels up front as hidden children of the level's clip, then shows and
 * hides them. open records the panel in open_, sets the flags and brings the clip in. close marks
 * it as closing and starts the motion, and finishClosing clears the flags and runs the closing
 * script. open_ is keyed by the panels' addresses, so the plan must stay in place while this
 * object lives.
 */
#include "levels/common/examine_panels.h"

#include <algorithm>

#include "levels/common/level.h"

namespace levels {
namespace {

using Motion = Variant::Panels::Motion;

constexpr double grownScale = 0.85;

}  // namespace

ExaminePanels::ExaminePanels(Level& level, Clip& cover)
    : level_(level), style_(level.variant().panels), cover_(cover) {
    hideCover();
    for (const Panel& panel : level.plan().panels) {
        const std::string reference = level.plan().art + "/panels.svg#" + panel.clip;
        Clip& clip =
            level.clip().addChild(level.host().stage().art().symbol(reference), panel.clip);
        clip.setVisible(false);
        clip.setPosition(style_.closed);
        // The height is set once here; bringIn and close animate only the width.
        if (style_.motion == Motion::Grow) clip.setScaleY(grownScale);
    }
}

const Panel* ExaminePanels::of(Item item) const {
    const auto& panels = level_.plan().panels;
    const auto found = std::ranges::find(panels, item, &Panel::item);
    return found == panels.end() ? nullptr : &*found;
}

bool ExaminePanels::open(const Panel& panel) {
    // A panel that is still closing counts as well, so without stack a Grow panel blocks the next
    // one for its whole 400 ms.
    if (anyOpen() && !style_.stack) return false;
    open_[&panel] = State::Open;
    level_.flags().set(style_.openFlag);
    level_.flags().set(panel.openFlag);
    level_.host().coverOptions(true);
    cover_.setVisible(true);
    if (style_.hideIcon) level_.strip().showIcon(panel.item, false);
    if (!style_.keepSelection) level_.deselect();

    Clip& clip = level_.clip().child(panel.clip);
    if (style_.stack) level_.clip().addChild(clip);  // The newest lies on top.
    bringIn(clip);
    clip.child(panel.close).on(style_.closeEvent, "close", [this, &panel](Clip&) { close(panel); });
    // Runs last, so the script finds the flags set and the clip already visible.
    panel.onOpen(level_.cue());
    return true;
}

void ExaminePanels::bringIn(Clip& clip) {
    clip.setVisible(true);
    if (style_.motion == Motion::Slide) {
        level_.scene().tween(clip, {.position = style_.open, .duration = 500ms});
        return;
    }
    clip.setPosition(style_.open);
    if (style_.motion == Motion::Grow) {
        clip.setScaleX(0);
        level_.scene().tween(clip, {.scaleX = grownScale, .duration = 500ms});
    }
}

void ExaminePanels::close(const Panel& panel) {
    // The button can still be tapped while the panel moves away.
    const auto state = open_.find(&panel);
    // No entry means that the close is over, Closing that it is under way. In both cases going on
    // would run onClose a second time.
    if (state == open_.end() || state->second == State::Closing) return;
    state->second = State::Closing;

    Clip& clip = level_.clip().child(panel.clip);
    const auto putAway = [this, &clip] {
        clip.setVisible(false);
        clip.setPosition(style_.closed);
    };
    const auto putAwayAndFinish = [this, &panel, putAway] {
        putAway();
        finishClosing(panel);
    };
    switch (style_.motion) {
        case Motion::Appear:
            putAwayAndFinish();
            break;
        case Motion::Slide:
            level_.scene().tween(
                clip, {.position = style_.closed, .duration = 1s, .onComplete = putAway});
            // Does not wait for the slide: the panel stops counting as open at once, while its
            // clip takes another second to move away.
            finishClosing(panel);
            break;
        case Motion::Grow:
            level_.scene().tween(clip,
                                 {.scaleX = 0, .duration = 400ms, .onComplete = putAwayAndFinish});
            break;
    }
}

void ExaminePanels::finishClosing(const Panel& panel) {
    // Erased before the scripts below run, so they no longer find this panel counted as open.
    open_.erase(&panel);
    level_.flags().set(style_.openFlag, false);
    level_.flags().set(panel.openFlag, false);
    level_.host().coverOptions(false);
    hideCover();
    if (!style_.keepSelection) level_.deselect();

    // The icon returns before onClose runs, so that script can still change or hide it. usedUp is
    // asked after onClose and so can depend on what it did.
    level_.strip().showIcon(panel.item, true);
    panel.onClose(level_.cue());
    if (panel.usedUp(level_.cue())) level_.consume(panel.item);
    level_.strip().clearGlows();
}

}  // namespace levels
