#pragma once

#include "display/clip.h"
#include "shell/device.h"

namespace shell {

/// Brings up the panel that asks before the game ends, also out of its fade. The screen beneath
/// goes on, but takes no taps.
void confirmExit(display::Clip& panel, Sound& sound, Application& application);

}  // namespace shell
