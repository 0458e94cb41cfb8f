#include "platform/advert_trial.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/stage.h"
#include "drawing/renderer.h"
#include "platform/files.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The game drawn at 1920 x 1080, as on most screens. A shape is recorded alike at any size, so an
// error shows at any; only filling in its pixels takes longer on a larger screen.
constexpr double screenScale = 1.5;

// At that size the house banner takes 7 ms and the full-screen advert 90, as long as a first view
// of a room. An advert much slower than that would stall the game each time that it is drawn
// afresh. The margin is wide, so that a slow or busy machine still shows the house adverts.
constexpr milliseconds budget{1000};

/// Adds every shape that the symbol shows, on whichever frame, where it shows it.
void addShapes(const display::Symbol& symbol, const display::Matrix& toStage,
               std::vector<display::Placement>& shapes) {
    for (const display::Placement& placement : symbol.placements) {
        if (placement.symbol) {
            addShapes(*placement.symbol, toStage * placement.transform, shapes);
        } else {
            shapes.push_back(
                {.transform = toStage * placement.transform, .shape = placement.shape});
        }
    }
}

/// Passes on whatever error the drawing meets as the reason why the picture is no advert.
template <typename Step>
void attempt(const Step& step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        throw FileError(std::string("it cannot be drawn: ") + error.what());
    }
}

void checkTime(Clock::time_point start) {
    const auto taken = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    if (taken > budget) {
        throw FileError("it takes " + std::to_string(taken.count()) +
                        " ms to draw, more than the " + std::to_string(budget.count()) +
                        " that an advert may take");
    }
}

}  // namespace

void tryAdvert(drawing::Library& library, const display::Symbol& advert, int width, int height) {
    // All of it at once, stretched to fill a stage of its own, which is drawn as large as the
    // advert is on such a screen.
    display::Symbol whole{.source = advert.source};
    addShapes(advert,
              {.a = 1.0 * display::stageWidth / width, .d = 1.0 * display::stageHeight / height},
              whole.placements);
    // The game's stage reports any defect when the advert is shown.
    display::Stage stage(library, [](const std::string&) {});
    stage.root().addChild(whole, "advert");
    drawing::Renderer renderer(library);

    const Clock::time_point start = Clock::now();
    attempt([&] {
        renderer.draw(stage, static_cast<int>(width * screenScale),
                      static_cast<int>(height * screenScale));
    });
    checkTime(start);
    // Taps find the shapes in drawings of their own.
    attempt([&] {
        for (const display::Placement& shape : whole.placements) {
            static_cast<void>(library.tapBounds(shape.shape, shape.transform));
        }
    });
    checkTime(start);
}

}  // namespace platform
