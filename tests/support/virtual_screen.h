#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace support {

/// An Xvfb display of the test's own, worked by xdotool as a player would. Start the game on it
/// with `Process game({screen.variable(), program, ...})`. A window of the screen's size fills it.
class VirtualScreen {
public:
    /// 0xRRGGBB, row by row.
    using Pixels = std::vector<std::uint32_t>;

    VirtualScreen(int width, int height);

    /// "DISPLAY=:N".
    [[nodiscard]] const std::string& variable() const { return variable_; }

    /// Clicks at a position of the stage, which is stretched over the window.
    void click(display::Point onStage) const;
    /// Presses and releases a key, by its X name.
    void key(const std::string& name) const;
    /// Resizes the game's window, which stays in the top left corner.
    void resizeWindow(int width, int height);

    /// The part of the screen that the window takes.
    [[nodiscard]] Pixels screenshot() const;
    /// Waits until the picture has stood still for that long. False if it never does.
    [[nodiscard]] bool waitUntilStill(std::chrono::milliseconds quiet) const;
    /// Spoils a pixel behind the game's back. It stays spoilt until the game draws again.
    void scribble() const;

private:
    /// Throws if it fails.
    void xdotool(std::vector<std::string> words) const;

    int width_;
    int height_;
    TempDir folder_;
    Process server_;
    std::string variable_;
};

}  // namespace support
