#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/clip.h"
#include "shell/device.h"
#include "shell/level_host.h"
#include "shell/settings.h"

namespace shell {

/// Puts the current level into the play container, built in or downloaded, and ends it again.
///
/// A level usually leaves the play screen from one of its own handlers, so leaving only ends its
/// scene. The object is destroyed when a later level starts.
class LevelHosting {
public:
    /// `onModuleFailed` undoes what a module asked of the host before it threw.
    LevelHosting(LevelHost& host, display::Clip& root, LevelClasses builtIn, ModuleLoader& ldr,
                 const Settings& settings, std::function<void()> onModuleFailed);
    ~LevelHosting();
    LevelHosting(const LevelHosting&) = delete;
    LevelHosting& operator=(const LevelHosting&) = delete;

    /// The play screen has been entered: starts the host's level in a moment.
    void enter();
    /// Ends the level, or the start or download that is under way.
    void leave();

    /// The last built-in level that was started, if any.
    [[nodiscard]] HostedLevel* bgClip() const { return bgClip_.get(); }
    [[nodiscard]] bool levelStarted() const { return running_ != nullptr; }

private:
    void startFunc();
    void startBuiltIn();
    void download();
    void onChildComplete(LevelClass moduleClass);
    void dropFailedModule(const std::string& why);
    void run(HostedLevel& level);
    void endRunning();
    void showLoading(bool loading);

    LevelHost& host_;
    display::Clip& root_;
    LevelClasses builtIn_;
    ModuleLoader& ldr_;
    const Settings& settings_;
    std::function<void()> onModuleFailed_;

    display::TimerId pendingStart_ = 0;
    std::unique_ptr<HostedLevel> bgClip_;
    LevelClass moduleClass_;  // Keeps the module's code loaded, so it must outlive moduleLevel_.
    std::unique_ptr<HostedLevel> moduleLevel_;
    HostedLevel* running_ = nullptr;
};

}  // namespace shell
