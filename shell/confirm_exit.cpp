/*
 * Resets the exit panel to its shown state and connects its two buttons. Yes silences the sound
 * and ends the application; no fades the panel for 700 ms, then hides it and moves it away.
 */
#include "shell/confirm_exit.h"

#include <chrono>

#include "display/scene.h"

namespace shell {
namespace {

using namespace std::chrono_literals;
using display::Clip;
using display::Pointer;

constexpr display::Point shownAt{631, 384};
constexpr display::Point dismissedAt{shownAt.x, 1500};

void fadeOut(Clip& panel) {
    const auto dismiss = [&panel] {
        panel.setVisible(false);
        panel.setPosition(dismissedAt);
    };
    panel.scene().tween(panel, {.alpha = 0, .duration = 700ms, .onComplete = dismiss});
}

}  // namespace

void confirmExit(Clip& panel, Sound& sound, Application& application) {
    // Comes first, as a fade still running would go on dimming the panel and finally hide it.
    panel.scene().stopTween(panel);
    panel.setAlpha(1);
    panel.setVisible(true);
    panel.setPosition(shownAt);

    panel.child("yes_btn").on(Pointer::Press, "yesFunclose1", [&sound, &application](Clip&) {
        sound.stopAll();
        application.exit();
    });
    panel.child("no_btn").on(Pointer::Press, "noFunclose1", [&panel](Clip&) { fadeOut(panel); });
}

}  // namespace shell
