#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

#include "app/game.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_screen.h"

namespace app {

/// What a window of that size must show.
inline support::VirtualScreen::Pixels pictureOf(Game& game, int width, int height) {
    const drawing::Picture& drawn = game.renderer().draw(game.stage(), width, height);
    support::VirtualScreen::Pixels pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(&pixels[y * width], drawn.pixels() + y * drawn.stride(), width * 4);
    }
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

/// The game without a window, on a simulated clock. Given the same taps as the real program, it
/// tells where that one's controls are and what its window must show.
class Twin : shell::Sound, shell::LinkOpener, shell::Application {
public:
    explicit Twin(const std::filesystem::path& settings = {})
        : game_({.settingsFile = settings,
                 .saveDir = saveDir_.path(),
                 .onDefect = [](const std::string& defect) { ADD_FAILURE() << defect; }},
                *this, *this, *this) {
        settle();
    }

    Game& game() { return game_; }
    void settle() { game_.stage().clock().advance(std::chrono::seconds(4)); }

    /// Taps the middle of the shell's clip at that path, and returns where that was.
    display::Point tap(const std::string& path) {
        const display::Point point = middleOf(game_.shell().root().child(path));
        game_.stage().press(point);
        game_.stage().release(point);
        settle();
        return point;
    }

    support::VirtualScreen::Pixels picture(int width, int height) {
        return pictureOf(game_, width, height);
    }

private:
    display::Point middleOf(const display::Clip& target) {
        constexpr double step = 16;
        display::Point sum;
        int hits = 0;
        for (double y = 0; y < display::stageHeight; y += step) {
            for (double x = 0; x < display::stageWidth; x += step) {
                const display::Clip* clip = game_.stage().clipAt({x, y});
                while (clip && clip != &target) clip = clip->parent();
                if (!clip) continue;
                sum = {sum.x + x, sum.y + y};
                ++hits;
            }
        }
        if (hits == 0) throw std::runtime_error(target.path() + " cannot be tapped");
        return {sum.x / hits, sum.y / hits};
    }

    void playMusic() override {}
    void stopAll() override {}
    void open(const std::string&) override {}
    void keepAwake() override {}
    void exit() override {}

    support::TempDir saveDir_;
    Game game_;
};

}  // namespace app
