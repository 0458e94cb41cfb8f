#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "display/clock.h"
#include "drawing/renderer.h"
#include "platform/input.h"
#include "shell/device.h"

struct SDL_Cursor;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

/// The game's one window. The stage is stretched to fill it.
class Window : public shell::Application {
public:
    /// A resizable window of that size, or else the full screen. Throws std::runtime_error if
    /// there is no display.
    explicit Window(std::optional<Size> size);

    void keepAwake() override;
    void exit() override { closed_ = true; }
    [[nodiscard]] bool closed() const { return closed_; }

    /// Sleeps until something happens or the time is up, and returns all that has happened.
    std::vector<Input> waitForInput(display::Duration timeout);

    /// The size in real pixels, which is the size to draw at.
    [[nodiscard]] Size pixelSize() const;
    void show(const drawing::Picture& picture);
    void showHandCursor(bool hand);

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    template <typename T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    Video video_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> texture_;
    Owned<SDL_Cursor> hand_;
    Size textureSize_;
    bool closed_ = false;
};

}  // namespace platform
