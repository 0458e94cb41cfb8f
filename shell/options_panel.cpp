/*
 * Slides the options panel in and out and keeps the timer in step with it. A click on the button
 * calls for an advert, lets the panel down, holds the timer and arms the panel's controls for the
 * current level. The close button reverses this, while the menu and level-select buttons just send
 * the root to another label.
 */
#include "shell/options_panel.h"

#include <chrono>

#include "shell/screens.h"

namespace shell {
namespace {

using namespace std::chrono_literals;
using display::Clip;
using display::Pointer;

constexpr display::Point openAt{566, 324};
constexpr display::Point closedAt{555, -540.15};

}  // namespace

void OptionsPanel::enter(int lev) {
    root_.child("options").on(Pointer::Click, "optionsFunc",
                              [this, lev](Clip&) { optionsFunc(lev); });
}

void OptionsPanel::leave() {
    // Uses find() and a null test, because this also runs on screens that may not have the cover.
    if (Clip* cover = root_.find("stopPanel")) cover->setVisible(false);
}

void OptionsPanel::coverButton(bool covered) {
    if (Clip* cover = root_.find("ophide")) cover->setVisible(covered);
}

void OptionsPanel::showButton(bool shown) {
    if (Clip* button = root_.find("options")) button->setVisible(shown);
}

void OptionsPanel::optionsFunc(int lev) {
    adverts_.interAdFun();
    setOpen(true);
    // Held, not just stopped, so that a start() from the level cannot set the seconds going under
    // the panel.
    timer_.hold();
    armControls(lev);
}

void OptionsPanel::closeOptionsPanel(int lev) {
    // Must come before start(), which does nothing while the timer is held.
    timer_.release();
    timer_.start(lev);
    setOpen(false);
}

void OptionsPanel::armControls(int lev) {
    Clip& panel = root_.child("optionsPanel");
    panel.child("closeOp").on(Pointer::Click, "closeOptionsPanel",
                              [this, lev](Clip&) { closeOptionsPanel(lev); });
    panel.child("menuBtn").on(Pointer::Click, "menuFunc",
                              [this](Clip&) { root_.gotoAndStop(screen::title); });
    panel.child("levelSelectBtn").on(Pointer::Click, "optionsLevSel", [this](Clip&) {
        root_.gotoAndStop(screen::levelSelect);
    });
    music_.armToggle(panel.child("sound"));
    links_.armWalkthrough(panel.child("walk_mc"), lev);
}

void OptionsPanel::setOpen(bool open) {
    root_.child("stopPanel").setVisible(open);
    root_.child("optionsPanel")
        .setVisible(true);  // Hidden at first, to cost a level's start nothing.
    root_.scene().tween(root_.child("optionsPanel"),
                        {.position = open ? openAt : closedAt, .duration = 500ms});
}

}  // namespace shell
