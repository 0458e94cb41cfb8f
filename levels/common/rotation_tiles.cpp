/*
 * Scatters picture tiles and recognises when they form the whole picture again. The Part's script
 * deals random frames first and then arms a WheelLock, which uses the tiles as four-state wheels
 * and the finished picture as its gate.
 */
#include "levels/common/rotation_tiles.h"

#include <algorithm>

#include "levels/common/level.h"
#include "levels/common/wheel_lock.h"

namespace levels {
namespace {

constexpr int quarterTurns = 4;
constexpr int upright = 1;
constexpr int upsideDown = 3;

}  // namespace

Script scatterTiles(Paths tiles) {
    return [tiles = std::move(tiles)](const Cue& cue) {
        auto frames = cue.level.host().random().generateRandom(1, static_cast<int>(tiles.size()));
        // With six tiles the numbers run from 1 to 6, and 5 and 6 both become 4, the last quarter
        // turn.
        for (int& frame : frames) frame = std::min(frame, quarterTurns);
        showFrames(tiles, frames)(cue);
    };
}

RotationTiles::operator Part() const {
    Condition whole;
    for (const Path& tile : tiles) {
        const bool eitherWay = std::ranges::find(symmetric, tile) != symmetric.end();
        // A symmetric tile passes on frame 1 or 3, any other on frame 1 alone, and one wrong tile
        // fails the whole condition.
        whole =
            whole && (onFrame(tile, upright) || (eitherWay ? onFrame(tile, upsideDown) : never()));
    }
    const Script arm = WheelLock{.wheels = tiles,
                                 .states = quarterTurns,
                                 .gate = whole,
                                 .onSolved = after(300ms, {set(sets), outcome})};
    // Scattered as it is built, so that not even its first picture shows the answer.
    return {symbol, {{1, {scatterTiles(tiles), arm}}}};
}

}  // namespace levels
