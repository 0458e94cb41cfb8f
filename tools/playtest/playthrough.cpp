/*
 * Runs one game on a simulated clock and turns a player's acts into presses, releases and clock
 * steps on its stage. Route lines are written before the act they stand for, while the stage still
 * shows what was aimed at. Each act ends in endAction, which throws whatever the game reported
 * meanwhile or what a check of the running level finds. The observers read the shell anew on each
 * call, so their answers hold only until the next act.
 */
#include "tools/playtest/playthrough.h"

#include <algorithm>
#include <sstream>
#include <thread>
#include <utility>

#include "shell/screens.h"
#include "tools/playtest/clip_path.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/words.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;

constexpr display::Duration longestSettling = 10s;
constexpr std::chrono::milliseconds downloadPoll = 2ms;

}  // namespace

// The temporary folder is a member declared before the game, so it outlasts it. Defects are
// gathered rather than thrown from inside the game, and endAction throws them. The callback holds
// this object's address, so the object must stay where it was built.
Playthrough::Playthrough(app::Game::Options options) : options_(std::move(options)) {
    if (options_.saveDir.empty()) options_.saveDir = ownSaveDir_.emplace().path();
    options_.onDefect = [this](const std::string& what) { defects_.push_back(what); };
    restart({});
}

// The old game is destroyed before the device is reset and a new game opens the same save folder.
// Without a seed the last one is used again. References taken from the old game, such as its stage
// or level, are dead afterwards, while the press count, the route and the hook carry on.
void Playthrough::restart(std::optional<std::uint32_t> seed) {
    game_.reset();
    device_ = {};
    options_.seed = seed.value_or(options_.seed);
    game_ = std::make_unique<app::Game>(options_, device_, device_, device_);
}

void Playthrough::press(display::Point point) {
    beginAction();
    record("press", point);
    putFingerDown(point);
    endAction();
}

// A release without a point is also recorded without one, and lifts the finger where the last
// press was.
void Playthrough::release(std::optional<display::Point> point) {
    record("release", point);
    stage().release(point.value_or(lastPress_.point));
    endAction();
}

// Does not call press and release, since each would record a line and run the closing checks of
// its own; here one line covers both.
void Playthrough::touch(display::Point point) {
    beginAction();
    record("rush-point", point);
    putFingerDown(point);
    stage().release(point);
    endAction();
}

void Playthrough::wait(std::chrono::milliseconds time) {
    if (time == 0ms) return;
    record("wait " + std::to_string(time.count()));
    // During a download, time goes in steps of 2 ms at most, with as much real sleep, so that the
    // download can get on: 5 ms become 2, 2 and 1. As soon as no download runs, the rest goes in
    // one step.
    while (time > 0ms) {
        const bool downloading = game_->downloading();
        const auto step = downloading ? std::min(time, downloadPoll) : time;
        if (downloading) std::this_thread::sleep_for(step);
        game_->pump();
        stage().clock().advance(step);
        time -= step;
    }
    endAction();
}

void Playthrough::settle() {
    game_->pump();
    // Recorded only if something is pending, so routes are not filled with settles that do
    // nothing.
    if (!stage().settled()) record("settle");
    display::Clock& clock = stage().clock();
    const display::Duration end = clock.now() + longestSettling;
    while (clock.now() < end && !stage().settled()) {
        // Jumps from event to event but never past the limit. With 10 s left and the next event in
        // 4 s, it advances 4 s; if the one after is 7 s away, only the remaining 6 s pass.
        // Reaching the limit is not an error.
        const display::Duration left = end - clock.now();
        clock.advance(std::min(clock.untilNext().value_or(left), left));
    }
    endAction();
}

// The stage clock is not advanced here, and there is no limit on the real time spent.
void Playthrough::awaitDownload() {
    while (game_->downloading()) {
        std::this_thread::sleep_for(downloadPoll);
        game_->pump();
    }
    endAction();
}

void Playthrough::backKey() {
    beginAction();
    record("back-key");
    game_->backKey();
    endAction();
}

void Playthrough::setFocus(bool focused) {
    beginAction();
    record(focused ? "focus" : "blur");
    focused ? game_->shell().onActivate() : game_->shell().onDeactivate();
    endAction();
}

std::string_view Playthrough::screen() const {
    return game_->shell().root().currentLabel();
}

// Takes the label from the last layer of the container. This does not ask for a built-in level, so
// a started module level has a view too, although level() is null for it.
std::string_view Playthrough::view() const {
    const display::Clip* container = game_->shell().root().find("cont_mc");
    if (!container || !game_->shell().levelStarted()) return {};
    return container->layers().back().child->currentLabel();
}

// The levelComplete screen counts as well, so that a level just finished can still be examined.
// The cast gives null if the background clip is not a built-in level.
levels::Level* Playthrough::level() const {
    const shell::Mainclass& shell = game_->shell();
    const bool current = shell.levelStarted() || screen() == shell::screen::levelComplete;
    if (!current || shell.lev() >= shell::firstModuleLevel) return nullptr;
    return dynamic_cast<levels::Level*>(shell.bgClip());
}

levels::Level& Playthrough::runningLevel() const {
    if (levels::Level* running = level()) return *running;
    throw Failure("no built-in level is running; the screen is " + inQuotes(screen()));
}

// Checks only that the level knows the item, not that it is held.
levels::Item Playthrough::item(int id) const {
    const auto& items = runningLevel().strip().items();
    if (std::ranges::count(items, levels::Item{id}) > 0) return {id};
    throw Failure("the level has no item " + std::to_string(id));
}

// The hook runs first and still sees the previous press in lastPress(). The new press is stored
// before the stage gets it, so whatever the press sets off already finds its number.
void Playthrough::putFingerDown(display::Point point) {
    if (beforePress_) beforePress_(point);
    lastPress_ = {lastPress_.number + 1, point, std::chrono::steady_clock::now()};
    stage().press(point);
}

void Playthrough::record(std::string_view command, std::optional<display::Point> point) {
    if (!route_) return;
    std::ostringstream line;
    line << command;
    if (point) {
        line << ' ' << point->x << ' ' << point->y;
        // The note after the # names the view and the clip under the finger, as in "press 120 80
        // # view: path".
        if (const display::Clip* hit = stage().clipAt(*point)) {
            line << "  # " << view() << ": " << pathOf(*hit);
        }
    }
    route_->push_back(line.str());
}

void Playthrough::beginAction() const {
    if (device_.exited) throw Failure("the game has exited");
}

void Playthrough::endAction() {
    // The list is emptied as the Fault is thrown, so the next act does not report the same defects
    // again.
    if (!defects_.empty()) throw Fault(join(std::exchange(defects_, {}), "; "));
    checkLevel();
}

void Playthrough::checkLevel() const {
    levels::Level* running = level();
    // level() also returns a level that has just been finished; the second test leaves that one
    // out if it no longer counts as started.
    if (!running || !game_->shell().levelStarted()) return;
    if (const auto problem = running->strip().problem()) throw Fault(*problem);
    // One timer repeating each second is normal in a running level; a second one would be a
    // leftover.
    if (stage().clock().repeatingCount(1s) > 1) throw Fault("more than one level timer runs");
}

}  // namespace playtest
