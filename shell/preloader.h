#pragma once

#include "display/clip.h"

namespace shell {

/// The class of the clip on the first screen. It counts to 100, a step each display tick, waits a
/// second more, and then lets its scene's root play on from frame 2.
void PreloaderClass(display::Clip& preloader);

}  // namespace shell
