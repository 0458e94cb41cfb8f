#pragma once

#include <string_view>

#include "shell/level_host.h"

/// The one function that a level module defines and exports: it sets `levelClass` to what builds a
/// play of the module's level. See docs/modules.md.
///
/// A module and the game work on the same objects, so the number in the name must go up whenever a
/// class of display/, nature/ or shell/level_host.h changes its members. The game then refuses
/// older modules where it would otherwise crash in them.
extern "C" [[gnu::visibility("default")]] void latchLevelModuleV1(shell::LevelClass& levelClass);

namespace shell {

using ModuleEntryPoint = decltype(latchLevelModuleV1);
inline constexpr std::string_view moduleEntryPointName = "latchLevelModuleV1";

}  // namespace shell
