#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>
#include <string>

#include "drawing/renderer.h"

namespace drawing {

inline constexpr std::uint32_t black = 0x000000;
inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t red = 0xFF0000;
inline constexpr std::uint32_t lime = 0x00FF00;
inline constexpr std::uint32_t blue = 0x0000FF;

/// A library of files that the test writes, with a stage and a renderer for them.
class SvgFixture : public testing::Test {
protected:
    void addFile(const std::string& name, const std::string& content) {
        library.addFile(name, "<svg>" + content + "</svg>");
    }

    /// The symbol room/main.svg#main, with that content; `rest` stands beside it in the file.
    const display::Symbol& load(const std::string& content, const std::string& rest = "") {
        addFile("room/main.svg", rest + "<g id='main'>" + content + "</g>");
        return library.symbol("room/main.svg#main");
    }

    display::Clip& show(const std::string& content, const std::string& rest = "") {
        scene.emplace(stage, load(content, rest));
        stage.root().addChild(scene->root());
        scene->root().gotoAndStop(1);
        return scene->root();
    }

    const Picture& draw() { return renderer.draw(stage, width, height); }

    /// Draws, and gives one pixel as 0xRRGGBB.
    std::uint32_t colourAt(int x, int y) {
        return rowOf<std::uint32_t>(draw().surface(), y)[x] & white;
    }
    int redAt(int x, int y) { return static_cast<int>(colourAt(x, y) >> 16); }

    int width = display::stageWidth;
    int height = display::stageHeight;
    Library library{LATCH_SOURCE_DIR "/assets"};
    Renderer renderer{library};
    display::Stage stage{library, [](const std::string& defect) { ADD_FAILURE() << defect; }};
    std::optional<display::Scene> scene;
};

}  // namespace drawing
