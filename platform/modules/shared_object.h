#pragma once

#include <string_view>

namespace platform {

/// Returns only if the file at `descriptor` is a shared object that the dynamic loader can open
/// without reaching beyond the file's end, built for the processor that runs the game, whose
/// dynamic symbol table defines `entryPoint` as a function. Throws std::runtime_error with the
/// cause otherwise. It reads the file and never runs any of it.
void checkSharedObject(int descriptor, std::string_view entryPoint);

}  // namespace platform
