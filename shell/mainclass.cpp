/*
 * Ties the screens together through the labels of the root's frames. A frame script on the root
 * runs enterScreen(), which first leaves play and then sets up the screen that the current label
 * names. Buttons and level select only send the root to a label and leave the set-up to that
 * script. The chosen level stays in lev_, which the play screen, the final score and the next
 * visit to level select read.
 */
#include "shell/mainclass.h"

#include <string>
#include <utility>

#include "shell/confirm_exit.h"
#include "shell/preloader.h"
#include "shell/screens.h"

namespace shell {
namespace {

using display::Clip;
using display::Pointer;

/// Level select opens on the newest levels, unless none of them can be had.
int firstLev(const Settings& settings) {
    return settings.modules.empty() ? 1 : levelCount;
}

}  // namespace

// Members are built in the order of their declaration: settings_ is filled before lev_ is worked
// out from it, and the later parts take references to the members, not to the parameters.
Mainclass::Mainclass(display::Stage& stage, Device device, Settings settings, LevelClasses levels,
                     std::uint32_t seed)
    : device_(device),
      settings_(std::move(settings)),
      random_(seed),
      lev_(firstLev(settings_)),
      scene_(stage, stage.art().symbol("shell/root.svg#root"), clipClasses()),
      adverts_(device.adverts, settings_),
      links_(device.links, settings_),
      music_(device.sound),
      scores_(device.sharedObj),
      timer_(scene_, scores_),
      levelSelect_(root(), settings_, [this](int level) { levelSelected(level); }),
      options_(root(), timer_, music_, adverts_, links_),
      hosting_(*this, root(), std::move(levels), device.modules, settings_,
               [this] { moduleFailed(); }) {
    device_.application.keepAwake();
    root().setFrameScript([this](Clip&, int) { enterScreen(); });
    stage.root().addChild(root());
    root().gotoAndStop(1);
}

void Mainclass::handleKeys() {
    confirmExit(root().child("gamesClose_mc"), device_.sound, device_.application);
}

void Mainclass::scoreFunc(int level) {
    // True for levels 11 to 19. For the others this method saves nothing, and incFunc() has to be
    // called separately.
    if (level >= firstModuleLevel && level < levelCount) incFunc();
    timer_.stop();
    scores_.score(level);
}

void Mainclass::showEscapePage() {
    root().gotoAndStop(screen::levelComplete);
}

display::ClipClasses Mainclass::clipClasses() {
    // This runs while scene_ is being built, before links_ exists, so links_ is touched only
    // later, inside the frame script.
    const auto makerSearch = [this](Clip& clip) {
        clip.setFrameScript(
            [this](Clip& self, int) { links_.armMakerSearch(self.child("escape_btn")); });
    };
    return {{"PreloaderClass", PreloaderClass}, {"FGHFVTHcopy2_570", makerSearch}};
}

void Mainclass::enterScreen() {
    leavePlay();
    const auto label = root().currentLabel();
    if (label == screen::title) enterTitle();
    if (label == screen::levelSelect) enterLevelSelect();
    if (label == screen::play) enterPlay();
    if (label == screen::levelComplete) enterLevelComplete();
}

void Mainclass::enterTitle() {
    root().stop();
    root().child("play_btn").on(Pointer::Press, "playfun", [this](Clip&) {
        root().gotoAndStop(screen::levelSelect);
    });
    music_.restart();
    music_.armToggle(root().child("sound1"));
    links_.armRate(root().child("Rate_mc"));
}

void Mainclass::enterLevelSelect() {
    links_.armMoreGames(root().child("more_btn"));
    levelSelect_.enter(lev_, scores_.selectCnt());
}

void Mainclass::enterPlay() {
    // Undoes the hold that leavePlay() has just set. It comes before the level is entered, because
    // start() is ignored while the timer is held.
    timer_.release();
    options_.enter(lev_);
    hosting_.enter();
}

void Mainclass::enterLevelComplete() {
    root().child("nextbtnn").on(Pointer::Press, "nextfunc", [this](Clip&) {
        root().gotoAndStop(screen::levelSelect);
    });
    root().child("levelscore_txt").setText(std::to_string(gameScore(lev_)));
    links_.armRate(root().child("Rate_mc"));
    links_.armMoreGames(root().child("more_btn"));
}

void Mainclass::leavePlay() {
    hosting_.leave();
    options_.leave();
    timer_.hold();
}

void Mainclass::moduleFailed() {
    timer_.stop();
    // Gives the player the options button back, whose panel leads to the title and to level
    // select.
    options_.coverButton(false);
    options_.showButton(true);
}

void Mainclass::levelSelected(int level) {
    // Set before the root moves, as enterPlay() reads it.
    lev_ = level;
    root().gotoAndStop(screen::play);
}

}  // namespace shell
