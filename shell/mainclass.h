#pragma once

#include <cstdint>

#include "display/scene.h"
#include "display/stage.h"
#include "nature/random_number.h"
#include "shell/adverts.h"
#include "shell/device.h"
#include "shell/level_host.h"
#include "shell/level_hosting.h"
#include "shell/level_select.h"
#include "shell/level_timer.h"
#include "shell/links.h"
#include "shell/music.h"
#include "shell/options_panel.h"
#include "shell/score_book.h"
#include "shell/settings.h"

namespace shell {

/// Everything around the levels. The frames of its root are the game's screens: preloader, title,
/// level select, play and level complete.
class Mainclass : public LevelHost {
public:
    /// Puts the root on the stage, showing the preloader. The stage and the device must outlive
    /// the shell. Throws AssetError.
    Mainclass(display::Stage& stage, Device device, Settings settings, LevelClasses levels,
              std::uint32_t seed);

    [[nodiscard]] display::Clip& root() const { return scene_.root(); }

    /// The back key: asks whether to leave the game.
    void handleKeys();
    /// The game has gained the focus, or lost it.
    void onActivate() { music_.onActivate(); }
    void onDeactivate() { music_.onDeactivate(); }

    /// The last built-in level that was started, which may have ended; null before the first.
    [[nodiscard]] HostedLevel* bgClip() const { return hosting_.bgClip(); }
    /// Whether a level, built in or downloaded, is in the play container.
    [[nodiscard]] bool levelStarted() const { return hosting_.levelStarted(); }
    [[nodiscard]] int timeCount(int level) const { return scores_.timeCount(level); }
    [[nodiscard]] int gameScore(int level) const { return scores_.gameScore(level); }

    // ----- LevelHost

    display::Stage& stage() override { return scene_.stage(); }
    nature::randomNumber& random() override { return random_; }
    [[nodiscard]] int lev() const override { return lev_; }
    void startTimer(int level) override { timer_.start(level); }
    void scoreFunc(int level) override;
    void incFunc() override { scores_.incFunc(lev_); }
    void showEscapePage() override;
    void coverOptions(bool covered) override { options_.coverButton(covered); }
    void hideOptions() override { options_.showButton(false); }
    void interAdFun() override { adverts_.interAdFun(); }
    void videoAdFun() override { adverts_.videoAdFun(); }

private:
    display::ClipClasses clipClasses();
    void enterScreen();
    void enterTitle();
    void enterLevelSelect();
    void enterPlay();
    void enterLevelComplete();
    void leavePlay();
    void moduleFailed();
    void levelSelected(int level);

    Device device_;
    Settings settings_;
    nature::randomNumber random_;
    int lev_;
    display::Scene scene_;

    Adverts adverts_;
    Links links_;
    Music music_;
    ScoreBook scores_;
    LevelTimer timer_;
    LevelSelect levelSelect_;
    OptionsPanel options_;
    LevelHosting hosting_;
};

}  // namespace shell
