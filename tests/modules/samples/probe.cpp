// A module that can be told from the example: it shows nothing but an empty clip, `probe`.

#include <memory>

#include "shell/level_module.h"

namespace {

class Probe : public shell::HostedLevel {
public:
    explicit Probe(shell::LevelHost& host) : scene_(host.stage(), display::emptySymbol()) {}

    display::Scene& scene() override { return scene_; }
    void begin() override {
        scene_.root().gotoAndStop(1);
        scene_.root().addChild(display::emptySymbol(), "probe");
    }

private:
    display::Scene scene_;
};

}  // namespace

void latchLevelModuleV1(shell::LevelClass& levelClass) {
    levelClass = [](shell::LevelHost& host) { return std::make_unique<Probe>(host); };
}
