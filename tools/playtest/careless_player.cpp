#include "tools/playtest/careless_player.h"

#include <algorithm>
#include <vector>

#include "tools/playtest/dice.h"
#include "tools/playtest/patient_player.h"
#include "tools/playtest/player.h"
#include "tools/playtest/stray_taps.h"

namespace playtest {
namespace {

using Step = Guide::Step;

/// Breaks off whatever the careless player is in the middle of.
struct Enough {};

class CarelessPlayer {
public:
    CarelessPlayer(Playthrough& play, Finder& finder, const Guide& guide, std::uint32_t seed)
        : play_(play),
          guide_(guide),
          dice_(seed),
          player_(play, finder, [this] { afterTap(); }),
          // Half the plays go the whole way, since late faults can be met only there.
          stepsToLeave_(dice_.chance(50) ? 1 : 1 + dice_.below(guide.steps.size())),
          tapsLeft_(tapsPerStep * static_cast<int>(guide.steps.size())),
          disorder_(dice_.oneOf({0, 30, 100})),
          hoards_(dice_.chance(25)) {}

    void play() {
        try {
            for (;;) playRound();
        } catch (const Enough&) {
        }
    }

private:
    static constexpr int tapsPerStep = 60;
    static constexpr int lastTaps = 12;

    void playRound() {
        for (const Step* step : stepsToTry()) {
            const bool heedsTheGate = dice_.chance(70);
            if (step->goal.holds(play_) || missingItem(play_, *step) != 0) continue;
            if (heedsTheGate && !step->gate.holds(play_)) continue;

            distraction_ = dice_.oneOf({0, 0, 5, 30});
            attempt(player_, guide_, *step);
            // What a step sets going is still under way: the best moment to do harm.
            for (int taps = dice_.oneOf({0, 0, 1, 2, 3, 6}); taps > 0; --taps) stray();
            if (openSteps().size() <= stepsToLeave_) {
                tapsLeft_ = std::min(tapsLeft_, 1 + dice_.below(lastTaps));
            }
        }
        stray();
    }

    [[nodiscard]] std::vector<const Step*> openSteps() const {
        std::vector<const Step*> open;
        for (const Step& step : guide_.steps) {
            if (!step.goal.holds(play_)) open.push_back(&step);
        }
        return open;
    }

    std::vector<const Step*> stepsToTry() {
        auto steps = openSteps();
        if (dice_.chance(disorder_)) dice_.shuffle(steps);
        // Taking everything before using anything is what fills the strip.
        const auto usesNothing = [](const Step* step) { return step->items.empty(); };
        if (hoards_) std::stable_partition(steps.begin(), steps.end(), usesNothing);
        return steps;
    }

    void afterTap() {
        pause();
        while (dice_.chance(distraction_)) stray();
    }

    void stray() {
        if (!inLevel(play_)) throw Enough{};
        strayTap(player_, dice_);
        pause();
    }

    void pause() {
        if (--tapsLeft_ <= 0) throw Enough{};
        pauseBriefly(play_, dice_);
        if (!inLevel(play_)) throw Enough{};
    }

    Playthrough& play_;
    const Guide& guide_;
    Dice dice_;
    Player player_;
    std::size_t stepsToLeave_;
    int tapsLeft_;
    int disorder_;  // The chance that a round takes the steps in a random order.
    bool hoards_;
    int distraction_ = 0;  // The chance of a stray tap between two right ones.
};

}  // namespace

void playCarelessly(Playthrough& play, Finder& finder, const Guide& guide, std::uint32_t seed) {
    CarelessPlayer(play, finder, guide, seed).play();
}

}  // namespace playtest
