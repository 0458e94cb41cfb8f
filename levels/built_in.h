#pragma once

#include "shell/level_host.h"

namespace levels {

/// The levels that are part of the program, by class name.
shell::LevelClasses builtInLevels();

}  // namespace levels
