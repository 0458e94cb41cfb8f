/*
 * Runs one level at a time, in steps: a short timer, then a built-in class or a download, then the
 * scene in the play container. Leaving may come at any step, so it cancels the timer and the load
 * and ends the scene. running_ points to the level in play without owning it; bgClip_ and
 * moduleLevel_ own the objects, which outlive their scenes.
 */
#include "shell/level_hosting.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

namespace shell {

using namespace std::chrono_literals;

LevelHosting::LevelHosting(LevelHost& host, display::Clip& root, LevelClasses builtIn,
                           ModuleLoader& ldr, const Settings& settings,
                           std::function<void()> onModuleFailed)
    : host_(host),
      root_(root),
      builtIn_(std::move(builtIn)),
      ldr_(ldr),
      settings_(settings),
      onModuleFailed_(std::move(onModuleFailed)) {}

LevelHosting::~LevelHosting() {
    // The timer and the loader hold callbacks that point to this object, so both must be cancelled
    // before it goes.
    leave();
}

void LevelHosting::enter() {
    showLoading(host_.lev() >= firstModuleLevel);
    pendingStart_ = root_.scene().after(10ms, [this] { startFunc(); });
}

void LevelHosting::leave() {
    root_.scene().cancel(pendingStart_);
    ldr_.cancel();
    endRunning();
}

void LevelHosting::startFunc() {
    // The level goes before its class: its destructor is module code, which the class keeps
    // loaded.
    moduleLevel_.reset();
    moduleClass_ = nullptr;
    if (host_.lev() < firstModuleLevel) {
        startBuiltIn();
    } else {
        download();
    }
}

void LevelHosting::startBuiltIn() {
    const std::string name = "level" + std::to_string(host_.lev());
    const auto levelClass = builtIn_.find(name);
    if (levelClass == builtIn_.end()) {
        host_.stage().reportDefect("no level class \"" + name + '"');
        return;
    }
    // The new level is built before the assignment destroys the previous one.
    bgClip_ = levelClass->second(host_);
    run(*bgClip_);
}

// A level without an address goes to the loader too, which says why it fails.
void LevelHosting::download() {
    const auto source = settings_.modules.find(host_.lev());
    ldr_.load(source == settings_.modules.end() ? ModuleSource{} : source->second,
              [this](LevelClass loaded) { onChildComplete(std::move(loaded)); });
}

// A module is not our code: whatever it throws, the player must still be able to leave.
void LevelHosting::onChildComplete(LevelClass moduleClass) {
    // Stored before it is called, so the module's code stays loaded even if the call throws.
    moduleClass_ = std::move(moduleClass);
    try {
        moduleLevel_ = moduleClass_(host_);
        if (!moduleLevel_) throw std::runtime_error("it made no level");
        run(*moduleLevel_);
    } catch (const std::exception& error) {
        dropFailedModule(error.what());
        return;
    }
    // begin() may already have led to leave(), which clears running_. Going on would start the
    // timer of a level that is over.
    if (!running_) return;  // It has finished already.
    showLoading(false);
    host_.startTimer(host_.lev());
}

void LevelHosting::dropFailedModule(const std::string& why) {
    // The scene ends before the host's state is undone. If the module threw before run(), there is
    // no scene to end and this does nothing.
    endRunning();
    onModuleFailed_();
    host_.stage().reportDefect("the module of level " + std::to_string(host_.lev()) +
                               " failed to start: " + why);
}

void LevelHosting::run(HostedLevel& level) {
    // Set before begin(), so that a level which leaves or throws in there is found and ended.
    running_ = &level;
    root_.child("cont_mc").addChild(level.scene().root());
    level.begin();
}

void LevelHosting::endRunning() {
    // Cleared before end() is called, so a call that comes back here meanwhile finds nothing and
    // the scene ends once.
    if (running_) std::exchange(running_, nullptr)->scene().end();
}

void LevelHosting::showLoading(bool loading) {
    root_.child("loader_mc").setVisible(loading);
    if (!loading) root_.child("loader_mc.simmer").stop();
}

}  // namespace shell
