#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/mainclass.h"
#include "tests/shell/fake_device.h"

namespace shell {

using namespace std::chrono_literals;

/// A level with nothing in it.
class BareLevel : public HostedLevel {
public:
    /// `onBegin` is all that its first view does.
    BareLevel(LevelHost& host, std::function<void()> onBegin)
        : scene_(host.stage(), display::emptySymbol()), onBegin_(std::move(onBegin)) {}

    display::Scene& scene() override { return scene_; }
    void begin() override { onBegin_(); }

private:
    display::Scene scene_;
    std::function<void()> onBegin_;
};

/// Levels 1 to 10, each of which starts its counter as it begins.
LevelClasses bareLevels();

/// The shell with its real art, on a fake device, in the hands of a player.
struct Rig {
    struct Setup {
        Settings settings;
        Saved saved;
        LevelClasses levels = bareLevels();
    };

    Rig();
    explicit Rig(Setup setup);
    /// Fails the test if `defects` is not empty.
    ~Rig();

    display::Clip& clip(std::string_view path) const { return shell.root().child(path); }
    [[nodiscard]] std::string_view screen() const { return shell.root().currentLabel(); }
    [[nodiscard]] int runningCounters() { return stage.clock().repeatingCount(1s); }

    void wait(display::Duration time) { stage.clock().advance(time); }
    /// Presses and releases over the clip's origin, whatever lies there. No time passes.
    void tap(std::string_view path);

    void toTitle();
    /// From start-up or the title.
    void toLevelSelect();
    /// From level select or a screen before it: pages to the level's button and taps it.
    void choose(int level);
    /// The same, and waits until the shell starts the level.
    void start(int level);
    /// Taps the options button and waits for the panel.
    void openOptions();

    std::vector<std::string> defects;
    FakeDevice device;
    display::Stage stage;
    Mainclass shell;
};

}  // namespace shell
