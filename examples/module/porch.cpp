// The smallest level module: one room, left by tapping its door. See docs/modules.md.

#include <chrono>
#include <memory>

#include "shell/level_module.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* porchSvg =
#include "porch.svg.inc"
    ;

// The SVG has to be added to the art under its name before the symbol can be looked up in it.
const display::Symbol& porchSymbol(display::Art& art) {
    art.addFile("example/porch.svg", porchSvg);
    return art.symbol("example/porch.svg#porch");
}

class Porch : public shell::HostedLevel {
public:
    explicit Porch(shell::LevelHost& host)
        : host_(host), scene_(host.stage(), porchSymbol(host.stage().art())) {}

    display::Scene& scene() override { return scene_; }

    void begin() override {
        scene_.root().gotoAndStop(1);
        scene_.root().child("door").on(display::Pointer::Click, "leave",
                                       [this](display::Clip& door) { leaveBy(door); });
    }

private:
    // The handlers come off first, so a second tap during the 800 ms before the escape page cannot
    // score or count the level again.
    void leaveBy(display::Clip& door) {
        door.off();
        door.gotoAndStop("open");
        host_.hideOptions();
        host_.scoreFunc(host_.lev());
        host_.incFunc();
        scene_.after(800ms, [this] { host_.showEscapePage(); });
    }

    shell::LevelHost& host_;
    display::Scene scene_;
};

}  // namespace

// Hands over a factory, not a level: each call builds a new Porch. The Porch keeps the host by
// reference, so the host must outlive it.
void latchLevelModuleV1(shell::LevelClass& levelClass) {
    levelClass = [](shell::LevelHost& host) { return std::make_unique<Porch>(host); };
}
