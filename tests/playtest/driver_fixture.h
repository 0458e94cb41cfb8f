#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"
#include "tools/playtest/route_runner.h"

namespace playtest {

/// The real game, driven by commands.
class DriverTest : public testing::Test {
protected:
    /// The answers to the commands, one a line.
    std::string say(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        runner.converse(in, out);
        return out.str();
    }

    /// Lays a drawing over the game.
    display::Clip& overlay(const std::string& elements) {
        display::Art& art = play.stage().art();
        art.addFile("test.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="all">)" +
                                    elements + "</g></svg>");
        return play.stage().root().addChild(art.symbol("test.svg#all"), "overlay");
    }

    support::TempDir folder;
    Playthrough play{{}};
    Finder finder;
    Player player{play, finder};
    Camera camera{play, {}};
    RouteRunner runner{player, camera, [] {}};
};

}  // namespace playtest
