/*
 * Wraps SDL: starts it, opens the window, turns its events into inputs and puts finished pictures
 * on the screen. The members are built in the order SDL needs (video, window, renderer, texture)
 * and destroyed in reverse, so SDL quits last. A picture is copied into a texture, which is then
 * stretched over the whole window.
 */
#include "platform/window.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {
namespace {

// Turns a null result into an exception that carries SDL's reason. When it throws in the
// constructor, the members already built are released, SDL included.
template <typename T>
T* require(T* made, const std::string& what) {
    if (!made) throw std::runtime_error("cannot create " + what + ": " + SDL_GetError());
    return made;
}

void quitSdl() {
    SDL_Quit();
    SDL_TLSCleanup();  // This thread's last error message.
}

std::string_view videoDriver() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

// Without a display SDL falls back on drivers that show nothing.
bool hasDisplay() {
    const std::string_view driver = videoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        // The hint also reflects the SDL_VIDEODRIVER environment variable, so a driver without a
        // screen is accepted when it was asked for by name.
        return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    }
    return !driver.empty();
}

SDL_Window* openWindow(std::optional<Size> size) {
    // The stage's size stands in if the display's bounds cannot be had.
    SDL_Rect screen{0, 0, display::stageWidth, display::stageHeight};
    SDL_GetDisplayBounds(0, &screen);
    const auto [width, height] = size.value_or(Size{screen.w, screen.h});
    const Uint32 mode = size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow("Latch & Ladle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height, mode | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Latch & Ladle");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        quitSdl();
        throw std::runtime_error("no display to open a window on");
    }
    // The picture arrives finished, and X11 takes it as it is. Loading OpenGL only to copy it
    // would cost more time and memory than all the rest of the game.
    if (videoDriver() == "x11") {
        // Set once the driver is known, yet before the renderer is created, which is when SDL
        // reads it.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    quitSdl();
}

Window::Window(std::optional<Size> size)
    : window_(require(openWindow(size), "the window"), SDL_DestroyWindow),
      renderer_(require(SDL_CreateRenderer(window_.get(), -1, 0), "the window's renderer"),
                SDL_DestroyRenderer),
      texture_(nullptr, SDL_DestroyTexture),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {}

void Window::keepAwake() {
    SDL_DisableScreenSaver();
}

std::vector<Input> Window::waitForInput(display::Duration timeout) {
    // Rounded up: 0.4 ms cut down to 0 would return at once, and the caller would spin until the
    // time had passed.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
    std::vector<Input> inputs;
    SDL_Event event;
    // Only the first call sleeps; the polls after it empty the queue. A timeout gives an empty
    // list.
    for (int got = SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)); got != 0;
         got = SDL_PollEvent(&event)) {
        // Asked for each event, as the window may change size while the queue is emptied. These
        // are window units, which can differ from pixelSize() on dense screens.
        Size size;
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
        if (const auto input = translate(event, size)) inputs.push_back(*input);
    }
    return inputs;
}

Size Window::pixelSize() const {
    Size size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

void Window::show(const drawing::Picture& picture) {
    const Size size{picture.width(), picture.height()};
    if (size != textureSize_) {
        texture_.reset(
            require(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, size.width, size.height),
                    "the window's picture"));
        // Noted only after the texture exists, so if creating it throws, the next picture tries
        // again.
        textureSize_ = size;
    }
    SDL_UpdateTexture(texture_.get(), nullptr, picture.pixels(), picture.stride());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

void Window::showHandCursor(bool hand) {
    // The hand cursor may be null, as its creation is not checked; the default then serves.
    SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

}  // namespace platform
