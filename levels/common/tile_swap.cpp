/*
 * Deals the tiles to their starting frames, then gives each a press handler that remembers a first
 * pick and swaps frames on the second. Clips stay where they are; only their frames change.
 */
#include "levels/common/tile_swap.h"

#include <memory>
#include <optional>
#include <utility>

namespace levels {
namespace {

void swapFrames(Clip* one, Clip* other) {
    if (!one || !other) return;
    const int frame = one->currentFrame();
    one->gotoAndStop(other->currentFrame());
    other->gotoAndStop(frame);
}

}  // namespace

TileSwap::operator Script() const {
    Script disarmAll;
    for (const Path& tile : tiles) disarmAll = {disarmAll, disarm(tile)};
    const Script test = when(onFrames(tiles, target) && gate, {disarmAll, onSolved});

    const auto arm = [tiles = tiles, testsFirstPick = testsFirstPick, test](const Cue& cue) {
        // All tiles share this one pick, and each arming starts without one.
        const auto firstPick = std::make_shared<std::optional<Path>>();
        for (const Path& tile : tiles) {
            onPress(tile, [=](const Cue& pressed) {
                // Taking the pick also clears it, so a third press starts a new pair. Pressing one
                // tile twice swaps it with itself.
                const auto first = std::exchange(*firstPick, std::nullopt);
                if (first) {
                    swapFrames(pressed.at(*first), pressed.at(tile));
                } else {
                    *firstPick = tile;
                }
                if (testsFirstPick || (first && *first != tile)) test(pressed);
            })(cue);
        }
    };
    return {showFrames(tiles, start), arm};
}

}  // namespace levels
