#pragma once

#include <filesystem>

#include "drawing/renderer.h"
#include "tools/playtest/playthrough.h"

namespace playtest {

struct Size {
    int width = display::stageWidth;
    int height = display::stageHeight;
};

/// Draws the screen with the game's own renderer.
class Camera {
public:
    Camera(Playthrough& play, Size size) : play_(play), size_(size) {}

    const drawing::Picture& draw();
    void shoot(const std::filesystem::path& file);
    /// Writes the next numbered picture into the folder, unless it would equal the last.
    void shootIfChanged(const std::filesystem::path& folder);

private:
    Playthrough& play_;
    Size size_;
    int numbered_ = 0;
    std::size_t lastPicture_ = 0;  // A hash of its pixels.
};

}  // namespace playtest
