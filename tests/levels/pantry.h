#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/library.h"
#include "levels/common/level.h"

namespace levels::test {

inline constexpr Item key{1}, tin{2}, coin{3};
inline constexpr Flag opened{"open1"}, clueSeen{"open2"};

/// A level of two bare views, played by taps, for trying the framework under any variant.
///
/// "room" holds `hit1`, `drawer` (a picture) and a pick-up clip for each of sixteen items;
/// "near" holds `hit1`, `drawer` (class "part", four frames), `lock` (class "widget") and a second
/// pick-up clip for item 1. `panel1` holds `close1`. Each icon holds a count, `txt`, and `mark`.
class Pantry : public ::testing::Test, private shell::LevelHost {
protected:
    /// The plan that start() plays; a test adds what it needs first.
    void prepare(Variant variant);
    void start();

    /// Presses and releases on the middle of the clip. No time passes.
    void tap(const std::string& path);
    void take(Item item) { tap(plan.variant.names.pickUp + std::to_string(item.id)); }
    void select(Item item);
    void wait(Duration time) { stage_.clock().advance(time); }

    Clip& clip(const std::string& path) { return level->clip().child(path); }
    bool isSet(Flag flag) { return level->flags().isSet(flag); }
    std::vector<int> held();

    void TearDown() override { EXPECT_THAT(defects, ::testing::IsEmpty()); }

    std::vector<std::string> defects;
    std::vector<std::string> shellCalls;
    bool optionsCovered = false;

private:
    display::Stage& stage() override { return stage_; }
    nature::randomNumber& random() override { return random_; }
    [[nodiscard]] int lev() const override { return 1; }
    void startTimer(int) override { shellCalls.emplace_back("timer"); }
    void scoreFunc(int) override { shellCalls.emplace_back("score"); }
    void incFunc() override { shellCalls.emplace_back("save"); }
    void showEscapePage() override { shellCalls.emplace_back("escapepage"); }
    void coverOptions(bool covered) override { optionsCovered = covered; }
    void hideOptions() override { shellCalls.emplace_back("hide options"); }
    void interAdFun() override { shellCalls.emplace_back("advert"); }
    void videoAdFun() override { shellCalls.emplace_back("video"); }

    drawing::Library library_{LATCH_SOURCE_DIR "/assets"};
    display::Stage stage_{library_, [this](const std::string& what) { defects.push_back(what); }};
    nature::randomNumber random_{1};

protected:
    Plan plan;
    std::unique_ptr<Level> level;
};

}  // namespace levels::test
