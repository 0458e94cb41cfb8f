#pragma once

#include "display/art.h"
#include "drawing/library.h"

namespace platform {

/// Throws FileError unless the advert, a symbol of `library` that fills `width` x `height` of the
/// stage, can be drawn and tapped as the game draws and taps it, in a window of 1920 x 1080, and
/// quickly enough not to stall the game each time that it is drawn afresh. It draws the advert
/// there and then, so a slow one stalls the game once, for as long as it takes.
void tryAdvert(drawing::Library& library, const display::Symbol& advert, int width, int height);

}  // namespace platform
