#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "display/scene.h"
#include "display/stage.h"
#include "nature/random_number.h"

namespace shell {

/// What a level, built in or downloaded, may ask of the shell.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    virtual display::Stage& stage() = 0;
    virtual nature::randomNumber& random() = 0;
    /// The number of the level being played.
    [[nodiscard]] virtual int lev() const = 0;

    /// Starts counting the level's seconds. A counter never runs on two timers.
    virtual void startTimer(int level) = 0;
    /// Stops the level's counter and computes its score.
    virtual void scoreFunc(int level) = 0;
    /// Opens the next level and saves the scores and times.
    virtual void incFunc() = 0;
    /// Shows the level-complete screen, which ends the level's scene.
    virtual void showEscapePage() = 0;

    /// Shows or hides `ophide`, which keeps the options button from being tapped.
    virtual void coverOptions(bool covered) = 0;
    virtual void hideOptions() = 0;

    /// Asks for an interstitial advert.
    virtual void interAdFun() = 0;
    /// Asks for a rewarded video.
    virtual void videoAdFun() = 0;
};

/// One play of a level. The shell ends its scene when the play screen is left, and destroys it
/// later, outside any of its handlers.
class HostedLevel {
public:
    virtual ~HostedLevel() = default;

    virtual display::Scene& scene() = 0;
    /// Shows the first view. Called once, when the scene's root is in the play container.
    virtual void begin() = 0;
};

using LevelClass = std::function<std::unique_ptr<HostedLevel>(LevelHost&)>;
/// The built-in levels by name: "level1" to "level10".
using LevelClasses = std::map<std::string, LevelClass, std::less<>>;

}  // namespace shell
