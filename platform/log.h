#pragma once

#include <string_view>

namespace platform {

/// Writes one line to standard error, under the game's name. Any thread may call it.
void logLine(std::string_view message);

}  // namespace platform
