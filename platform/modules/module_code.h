#pragma once

#include <string_view>

#include "shell/level_host.h"

namespace platform {

/// Loads a level module from bytes that the caller trusts, and returns its level class. The bytes
/// go through sealed memory, never through a file. Bytes that are no whole module for this game
/// are refused before any of them runs. Throws std::runtime_error with the cause.
///
/// The code stays until the program ends. No earlier moment is known to be safe: long after a level
/// is gone, a weak_ptr to one of its clips, or a std::function or exception that it made, still
/// calls into the module when it is destroyed.
[[nodiscard]] shell::LevelClass loadModuleCode(std::string_view bytes);

}  // namespace platform
