// A module that names this game's entry point in its symbol table, but only as one it would use.

#include "shell/level_module.h"

extern "C" [[gnu::weak]] void latchLevelModuleV1(shell::LevelClass& levelClass);

namespace {

[[gnu::used]] bool hasEntryPoint() {
    return &latchLevelModuleV1 != nullptr;
}

}  // namespace
