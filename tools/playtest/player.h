#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "tools/playtest/finder.h"
#include "tools/playtest/playthrough.h"

namespace playtest {

/// Plays by the names of things, with real taps. What cannot be done throws Failure.
class Player {
public:
    /// What the player does after a tap.
    using Pause = std::function<void()>;

    /// Lets the game settle after each tap.
    Player(Playthrough& play, Finder& finder) : Player(play, finder, [&play] { play.settle(); }) {}
    Player(Playthrough& play, Finder& finder, Pause pause)
        : play_(play), finder_(finder), pause_(std::move(pause)) {}

    [[nodiscard]] Playthrough& play() const { return play_; }
    [[nodiscard]] Finder& finder() const { return finder_; }
    [[nodiscard]] display::Clip& root() const { return play_.stage().root(); }

    [[nodiscard]] bool canTap(std::string_view path) const;
    [[nodiscard]] std::shared_ptr<display::Clip> find(std::string_view path) const;

    void pause() { pause_(); }
    /// Taps without the pause.
    void rush(std::string_view path);
    void rush(const display::Clip& clip);
    void tap(std::string_view path);
    void tap(const display::Clip& clip);
    /// Says whether the clip could be tapped, rather than failing.
    bool tapIfThere(std::string_view path);

    /// Pages the strip to the item's icon and taps it, without a pause.
    void rushSelect(int item);

    /// Notes that the last press opened a lock.
    void sawLockOpen() { lockOpenedBy_ = play_.lastPress().number; }
    [[nodiscard]] bool lockJustOpened() const { return lockOpenedBy_ == play_.lastPress().number; }

private:
    Playthrough& play_;
    Finder& finder_;
    Pause pause_;
    std::optional<int> lockOpenedBy_;
};

}  // namespace playtest
