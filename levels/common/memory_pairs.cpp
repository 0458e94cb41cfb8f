/*
 * Turns a list of tile pairs into the frame script of a memory game. The script shows all faces,
 * turns them down, and then arms the tiles through play(). Each match runs a test that lets the
 * outcome through once every tile is face up.
 */
#include "levels/common/memory_pairs.h"

#include <map>
#include <memory>
#include <optional>

namespace levels {
namespace {

constexpr int faceDown = 1;
constexpr int faceUp = 2;

constexpr Duration preview = 700ms;
constexpr Duration pauseAfterPreview = 100ms;
constexpr Duration mismatchShown = 200ms;
constexpr Duration outcomeDelay = 400ms;

Script turnAll(const Paths& tiles, int side) {
    return showFrames(tiles, std::vector(tiles.size(), side));
}

/// Arms the tiles, each of which is given with its partner, for one game.
Script play(std::map<Path, Path> partners, Script onMatch) {
    return [partners = std::move(partners), onMatch = std::move(onMatch)](const Cue& cue) {
        // All tiles of one game share this pick, so the second press can see the first.
        const auto firstPick = std::make_shared<std::optional<Path>>();
        for (const auto& pair : partners) {
            const auto pick = [=, tile = pair.first, partner = pair.second](const Cue& pressed) {
                // Taking the first pick out also clears it, so after a match or a mismatch the
                // next press begins a new pair.
                const auto first = std::exchange(*firstPick, std::nullopt);
                if (!first) {
                    *firstPick = tile;
                } else if (*first == partner) {
                    onMatch(pressed);
                } else {
                    after(mismatchShown, turnAll({*first, tile}, faceDown))(pressed);
                }
            };
            const Path& tile = pair.first;
            // A press counts only on a tile that is face down, so a tile cannot be picked twice
            // and compared with itself.
            onPress(tile, when(onFrame(tile, faceDown), {showFrame(tile, faceUp), pick}))(cue);
        }
    };
}

}  // namespace

MemoryPairs::operator Part() const {
    const Paths tiles = numbered("s", 2 * static_cast<int>(pairs.size()));
    std::map<Path, Path> partners;
    for (const auto& [one, other] : pairs) {
        // Tile numbers start at 1 and indexes at 0: the pair {1, 4} joins tiles.at(0) and
        // tiles.at(3), in both directions.
        partners[tiles.at(one - 1)] = tiles.at(other - 1);
        partners[tiles.at(other - 1)] = tiles.at(one - 1);
    }

    const Script test = when(onFrames(tiles, std::vector(tiles.size(), faceUp)),
                             {interstitial(), after(outcomeDelay, {set(sets), outcome})});
    // The tiles turn down 700 ms after the build but are armed 100 ms later, at 800 ms.
    const Script start = {turnAll(tiles, faceDown), after(pauseAfterPreview, play(partners, test))};
    return {symbol,
            {{1, when(!sets, {turnAll(tiles, faceUp), after(preview, when(!sets, start))})}}};
}

}  // namespace levels
