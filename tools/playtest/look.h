#pragma once

#include <string>

#include "tools/playtest/player.h"

namespace playtest {

/// One line of JSON: the screen, the state of the level, and the controls that can be tapped.
std::string look(const Player& player);

}  // namespace playtest
