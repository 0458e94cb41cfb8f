#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/stage.h"
#include "tests/support/fake_art.h"

namespace display {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A stage with one scene on it, and a log of what happens there. Defects are logged too.
class StageFixture : public testing::Test {
protected:
    /// Clips of the class "logs" note each frame script that they run, as "name@frame".
    Clip& show(Symbol symbol, ClipClasses classes = {}) {
        classes["logs"] = [this](Clip& built) {
            built.setFrameScript([this](Clip& clip, int frame) {
                log.push_back(clip.name() + '@' + std::to_string(frame));
            });
        };
        scene.emplace(stage, art.add(std::move(symbol)), std::move(classes));
        stage.root().addChild(scene->root());
        scene->root().gotoAndStop(1);
        return scene->root();
    }

    /// A handler or an action that notes that it ran.
    auto note(const std::string& what) {
        return [this, what](auto&&...) { log.push_back(what); };
    }
    /// What has happened since the last call.
    std::vector<std::string> happened() { return std::exchange(log, {}); }

    void wait(Duration time) { stage.clock().advance(time); }
    void tap(Point point) {
        stage.press(point);
        stage.release(point);
    }

    std::vector<std::string> log;
    support::FakeArt art;
    Stage stage{art, [this](const std::string& defect) { log.push_back(defect); }};
    std::optional<Scene> scene;
};

}  // namespace display
