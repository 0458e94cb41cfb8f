#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/game.h"

namespace playtest {

struct Wandering {
    int level = 0;
    int plays = 100;
    std::filesystem::path guide;
    /// Where failed plays are written as routes.
    std::filesystem::path failures;
};

/// Plays the level again and again, a careless player first and a patient one after, each play in
/// a new game with the next seed. Reports to `out`, and says whether every play was finished.
bool wander(const Wandering& wandering, app::Game::Options game, std::ostream& out);

}  // namespace playtest
