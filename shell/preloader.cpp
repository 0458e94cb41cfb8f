#include "shell/preloader.h"

#include <chrono>

#include "display/scene.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

/// The percentage that the count climbs to. The program is wholly loaded before it runs.
constexpr int txtPerct = 100;

void countOn(display::Scene& scene, int loadedval) {
    if (loadedval < txtPerct) {
        scene.after(display::displayTick, [&scene, loadedval] { countOn(scene, loadedval + 1); });
    } else {
        scene.after(1s, [&scene] { scene.root().gotoAndPlay(2); });
    }
}

}  // namespace

void PreloaderClass(display::Clip& preloader) {
    countOn(preloader.scene(), 0);
}

}  // namespace shell
