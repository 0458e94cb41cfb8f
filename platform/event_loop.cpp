/*
 * Turns window input and passing time into calls on the stage, and the stage's changes into
 * pictures. Each turn polls the hooks, draws if needed, sleeps until an input or the next timer,
 * brings the stage's clock up to date and then hands on the inputs. What they change is drawn in
 * the next turn.
 */
#include "platform/event_loop.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace platform {
namespace {

using namespace std::chrono_literals;
using display::Duration;
using WallClock = std::chrono::steady_clock;

// On some desktops SDL can hold off the screen saver only while it is being asked for events.
constexpr Duration longestSleep = 10s;
constexpr Duration pollPeriod = 10ms;

class EventLoop {
public:
    EventLoop(Window& window, display::Stage& stage, drawing::Renderer& renderer,
              const LoopHooks& hooks)
        : window_(window), stage_(stage), renderer_(renderer), hooks_(hooks) {}

    void turn() {
        const bool busy = hooks_.poll();
        present();
        // While poll reports work under way, the sleep is cut to 10 ms, so that it is soon asked
        // again.
        const auto inputs = window_.waitForInput(timeToSleep(busy ? pollPeriod : longestSleep));
        stage_.clock().advance(lag());
        for (const Input& input : inputs) {
            // An earlier input of the same batch may have closed the window; the rest are then
            // dropped.
            if (!window_.closed()) handle(input);
        }
    }

private:
    /// How far the game's clock is behind the wall clock.
    [[nodiscard]] Duration lag() const {
        return std::chrono::floor<Duration>(WallClock::now() - start_) - stage_.clock().now();
    }

    [[nodiscard]] Duration timeToSleep(Duration longest) const {
        // A timer 30 ms ahead on a clock that is 12 ms behind leaves 18 ms to sleep. An overdue
        // one gives zero, and no timer the longest sleep.
        const auto next = stage_.clock().untilNext();
        return next ? std::clamp(*next - lag(), Duration::zero(), longest) : longest;
    }

    void present() {
        if (stage_.takeChanged()) {
            const Size size = window_.pixelSize();
            window_.show(renderer_.draw(stage_, size.width, size.height));
            cursorStale_ = true;
        }
        // A redraw can bring a button under a resting pointer, so the cursor is checked after one
        // as well as after a move. Before the first move there is no point to test.
        if (cursorStale_ && pointer_) window_.showHandCursor(stage_.buttonAt(*pointer_));
        cursorStale_ = false;
    }

    void handle(const Input& input) {
        switch (input.kind) {
            case Input::Kind::Press:
                return stage_.press(input.point);
            case Input::Kind::Release:
                return stage_.release(input.point);
            case Input::Kind::Move:
                pointer_ = input.point;
                cursorStale_ = true;
                return;
            case Input::Kind::BackKey:
                return hooks_.onBackKey();
            case Input::Kind::FocusGained:
                return hooks_.onFocusGained();
            case Input::Kind::FocusLost:
                return hooks_.onFocusLost();
            case Input::Kind::Exposed:
                return stage_.invalidate();
            case Input::Kind::Close:
                return window_.exit();
        }
    }

    Window& window_;
    display::Stage& stage_;
    drawing::Renderer& renderer_;
    const LoopHooks& hooks_;
    // Set back by the time already on the stage's clock, so that lag starts near zero. It must
    // stay declared after stage_, which it reads.
    WallClock::time_point start_ = WallClock::now() - stage_.clock().now();
    std::optional<display::Point> pointer_;
    bool cursorStale_ = false;
};

}  // namespace

void runEventLoop(Window& window, display::Stage& stage, drawing::Renderer& renderer,
                  const LoopHooks& hooks) {
    EventLoop loop(window, stage, renderer, hooks);
    while (!window.closed()) loop.turn();
}

}  // namespace platform
