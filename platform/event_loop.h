#pragma once

#include <functional>

#include "display/stage.h"
#include "drawing/renderer.h"
#include "platform/window.h"

namespace platform {

/// What the event loop tells the game, beyond what the stage takes.
struct LoopHooks {
    std::function<void()> onBackKey;
    std::function<void()> onFocusGained;
    std::function<void()> onFocusLost;
    /// Looks after work that is no event of the window's. Returns whether some is still under way.
    std::function<bool()> poll;
};

/// Plays the stage in the window until that is closed. The stage's clock follows the wall clock,
/// with the focus or without. The loop sleeps until the next event or timer, and draws only when
/// the picture has changed.
void runEventLoop(Window& window, display::Stage& stage, drawing::Renderer& renderer,
                  const LoopHooks& hooks);

}  // namespace platform
