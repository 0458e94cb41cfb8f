#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "levels/common/level.h"
#include "tools/playtest/quiet_device.h"
#include "tools/playtest/temp_folder.h"

namespace playtest {

/// One run of the real game on a simulated clock, with the few things that a player can do to it.
/// Each of them throws Fault if the game misbehaved meanwhile.
class Playthrough {
public:
    struct Press {
        int number = 0;  ///< Presses count from 1.
        display::Point point;
        std::chrono::steady_clock::time_point wallTime;
    };

    /// An empty `saveDir` stands for a fresh temporary folder.
    explicit Playthrough(app::Game::Options options);

    /// Ends the game and starts it again on the same save folder.
    void restart(std::optional<std::uint32_t> seed);

    // ----- Acting

    void press(display::Point point);
    /// Lifts the finger; where it pressed, unless told otherwise.
    void release(std::optional<display::Point> point = {});
    /// Presses and releases. No time passes.
    void touch(display::Point point);
    /// While a download is under way, as much real time may pass too.
    void wait(std::chrono::milliseconds time);
    /// Runs the clock until nothing more is about to happen, for 10 s of game time at most.
    void settle();
    /// Waits in real time until no download is under way.
    void awaitDownload();
    void backKey();
    void setFocus(bool focused);

    // ----- Observing

    [[nodiscard]] app::Game& game() const { return *game_; }
    [[nodiscard]] display::Stage& stage() const { return game_->stage(); }
    [[nodiscard]] const QuietDevice& device() const { return device_; }
    [[nodiscard]] std::string_view screen() const;
    /// The label that the level on the play screen shows; empty if there is none.
    [[nodiscard]] std::string_view view() const;
    /// The built-in level that is being played, or has just been finished; else null.
    [[nodiscard]] levels::Level* level() const;
    /// The same, but throws Failure if there is none.
    [[nodiscard]] levels::Level& runningLevel() const;
    /// Throws Failure if the running level has no such item.
    [[nodiscard]] levels::Item item(int id) const;
    [[nodiscard]] const Press& lastPress() const { return lastPress_; }

    /// From now on, calls `look` just before each press.
    void beforeEachPress(std::function<void(display::Point)> look) {
        beforePress_ = std::move(look);
    }
    /// From now on, adds to `route` the commands that repeat all that is done.
    void recordInto(std::vector<std::string>& route) { route_ = &route; }

private:
    void putFingerDown(display::Point point);
    void record(std::string_view command, std::optional<display::Point> point = {});
    void beginAction() const;
    void endAction();
    void checkLevel() const;

    std::optional<TempFolder> ownSaveDir_;
    app::Game::Options options_;
    QuietDevice device_;
    std::vector<std::string> defects_;
    std::vector<std::string>* route_ = nullptr;
    std::function<void(display::Point)> beforePress_;
    Press lastPress_;
    std::unique_ptr<app::Game> game_;
};

}  // namespace playtest
