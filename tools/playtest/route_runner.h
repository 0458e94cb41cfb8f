#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/camera.h"
#include "tools/playtest/player.h"
#include "tools/playtest/words.h"

namespace playtest {

/// Carries out commands, from a route or one at a time.
class RouteRunner {
public:
    /// `afterCommand` is called when a command has been carried out, in included routes too.
    RouteRunner(Player& player, Camera& camera, std::function<void()> afterCommand);

    /// Plays a route, and prints what it `look`s at. At the first failure, prints
    /// "FILE:LINE: why" and returns false.
    bool play(const std::filesystem::path& route, std::ostream& out);

    /// Answers each command with one line: "ok", "error: why", or what `look` sees.
    void converse(std::istream& in, std::ostream& out);

private:
    void run(Words words);
    void include(Words words);
    void runFile(const std::filesystem::path& route, const std::optional<std::string>& mark);
    void runLine(const Line& line);

    Player& player_;
    Camera& camera_;
    std::function<void()> afterCommand_;
    std::function<void(const std::string&)> onLook_;
    std::vector<std::filesystem::path> openRoutes_;  // The innermost last.
};

}  // namespace playtest
