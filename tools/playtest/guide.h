#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/playtest/command.h"

namespace playtest {

/// Holds when all its terms do. A term is a flag's name, "!name" for a flag that is not set,
/// "escaped" for the level's end, or several of these joined by "|", of which one must hold.
struct Condition {
    std::vector<std::string> terms;

    /// Throws BadLine for a flag that the level does not have.
    [[nodiscard]] bool holds(const Playthrough& play) const;
};

/// What a patient player knows of a level; docs/playtest.md gives the format.
struct Guide {
    /// A control that leads to another view.
    struct Way {
        std::string control;
        std::string to;
    };

    struct Move {
        std::string text;
        Action action;
    };

    struct Step {
        std::string place;  ///< "FILE:LINE"
        Condition goal;
        Condition gate;    ///< No use trying before this holds.
        std::string view;  ///< Empty if any will do.
        std::vector<Move> moves;
        std::vector<int> items;  ///< Those that its moves select.
    };

    /// By the view that they lead from. The back button needs none.
    std::map<std::string, std::vector<Way>, std::less<>> ways;
    std::vector<Step> steps;
};

/// Throws BadLine, which names the file and line.
Guide readGuide(const std::filesystem::path& file);

}  // namespace playtest
