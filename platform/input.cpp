#include "platform/input.h"

#include <SDL_events.h>

namespace platform {
namespace {

using Kind = Input::Kind;

display::Point onStage(int x, int y, Size window) {
    return {static_cast<double>(x) * display::stageWidth / window.width,
            static_cast<double>(y) * display::stageHeight / window.height};
}

bool isBackKey(const SDL_KeyboardEvent& key) {
    return key.repeat == 0 && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

std::optional<Input> translateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Input{Kind::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Input{Kind::FocusLost};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Input{Kind::Exposed};
        default:
            return std::nullopt;
    }
}

}  // namespace

// SDL reports the first finger on a touch screen both as a finger and as the left button. Only
// the button is heard here, so a tap counts once and a second finger not at all.
std::optional<Input> translate(const SDL_Event& event, Size window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Input{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                         onStage(event.button.x, event.button.y, window)};
        case SDL_MOUSEMOTION:
            return Input{Kind::Move, onStage(event.motion.x, event.motion.y, window)};
        case SDL_KEYDOWN:
            if (!isBackKey(event.key)) return std::nullopt;
            return Input{Kind::BackKey};
        case SDL_WINDOWEVENT:
            return translateWindowEvent(event.window);
        case SDL_QUIT:
            return Input{Kind::Close};
        default:
            return std::nullopt;
    }
}

}  // namespace platform
