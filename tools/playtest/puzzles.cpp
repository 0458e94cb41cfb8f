/*
 * Solves puzzles by reading the frames of their pieces and tapping until these are as wanted.
 * Pieces are looked up once, by a path or a numbered pattern, and kept for the whole puzzle. A
 * piece that is no longer shown is the sign that the lock has opened, so it is checked for between
 * taps and ends the work quietly. A puzzle that does not respond ends in a Failure instead of an
 * endless loop.
 */
#include "tools/playtest/puzzles.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "tools/playtest/clip_path.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/words.h"

namespace playtest {
namespace {

using display::Clip;
/// Held rather than looked up again: the view that an opened lock leads to may show a copy of it.
using Pieces = std::vector<std::shared_ptr<Clip>>;

constexpr int mostTurns = 40;
// A card on this frame counts as lying face down.
constexpr int cardBack = 1;

// Numbers start at 1 and replace the first star: "wheel*" with a count of 3 finds wheel1, wheel2
// and wheel3. Piece k thus belongs to entry k - 1 of a list of frames.
Pieces findPieces(const Player& player, const std::string& pattern, std::size_t count) {
    const auto star = pattern.find('*');
    if (star == std::string::npos) throw BadLine(inQuotes(pattern) + " lacks a * for the number");
    Pieces pieces;
    for (std::size_t k = 1; k <= count; ++k) {
        pieces.push_back(player.find(std::string(pattern).replace(star, 1, std::to_string(k))));
    }
    return pieces;
}

bool allThere(const Pieces& pieces) {
    return std::ranges::all_of(pieces, &Clip::shown);
}

std::vector<int> framesOf(const Pieces& pieces) {
    std::vector<int> frames;
    for (const auto& piece : pieces) frames.push_back(piece->currentFrame());
    return frames;
}

// The clip that is tapped and the one whose frame counts may differ. If each tap moves a wheel on
// by one and 4 is followed by 1, going from 3 to 1 takes two taps. Forty taps are allowed; needing
// one more throws.
void turnTo(Player& player, const Clip& piece, const Clip& watched, int frame) {
    for (int taps = 0; piece.shown() && watched.shown() && watched.currentFrame() != frame;) {
        if (++taps > mostTurns) {
            throw Failure(inQuotes(pathOf(watched)) + " does not come to frame " +
                          std::to_string(frame) + " in " + std::to_string(mostTurns) + " taps");
        }
        player.tap(piece);
    }
}

void setWheels(Player& player, const Pieces& wheels, const std::vector<int>& frames) {
    // Wheels that already stand right would get no tap, and a lock that reacts to taps would stay
    // shut. Moving the last one off makes the loop bring it round again. There must be at least
    // one wheel, and as many frames as wheels.
    if (framesOf(wheels) == frames) player.tap(*wheels.back());
    for (std::size_t k = 0; k < wheels.size() && allThere(wheels); ++k) {
        turnTo(player, *wheels[k], *wheels[k], frames[k]);
    }
}

/// A tile picked earlier does not show. If there was one, this only puts the taps back in step.
void swapTwo(Player& player, const Pieces& tiles, std::size_t first, std::size_t second) {
    const auto before = framesOf(tiles);
    // The frames are compared before each tap, and any change means a swap has happened, so the
    // remaining taps are dropped. With nothing picked before, the first two taps swap and the
    // third is not made. It is made only if two taps changed nothing, and the caller then looks at
    // the tiles again.
    for (const std::size_t k : {first, second, second}) {
        if (!allThere(tiles) || framesOf(tiles) != before) return;
        player.tap(*tiles[k]);
    }
}

/// What a player knows of the cards after turning some.
class CardMemory {
public:
    void see(const Clip& card) { faces_[&card] = card.currentFrame(); }
    // The order counts: having tried A with B does not rule out B with A.
    void tried(const Clip& first, const Clip& second) { tried_.insert({&first, &second}); }

    /// A card that was seen with the same face, or else one not seen yet.
    const Clip* likelyMate(const Clip& card, const Pieces& cards) const {
        // Only a fallback: a card known to show the same face is returned as soon as it is met. If
        // the card shows 4, one remembered with 4 wins, one remembered with 6 is skipped, and an
        // unseen one is returned if no 4 turns up. Null means that no candidate is left.
        const Clip* unseen = nullptr;
        for (const auto& other : cards) {
            if (other.get() == &card || other->currentFrame() != cardBack) continue;
            if (tried_.contains({&card, other.get()})) continue;
            const auto face = faces_.find(other.get());
            if (face == faces_.end()) {
                unseen = other.get();
            } else if (face->second == faces_.at(&card)) {
                // The card itself must have been seen before, or at() throws; turnUp sees to that.
                return other.get();
            }
        }
        return unseen;
    }

private:
    std::map<const Clip*, int> faces_;
    std::set<std::pair<const Clip*, const Clip*>> tried_;
};

// The face is noted before the pause, because during it cards that do not match may turn back.
void turnUp(Player& player, const Clip& card, CardMemory& memory) {
    player.rush(card);
    memory.see(card);
    player.pause();
}

}  // namespace

void turn(Player& player, std::string_view path, int frame, std::string_view watch) {
    // The turn before may have opened the lock and so removed this piece; then there is nothing
    // left to turn.
    if (player.lockJustOpened() && !player.canTap(path)) return;
    const auto piece = player.find(path);
    turnTo(player, *piece, *player.find(watch), frame);
    // A piece gone after turning means that the last press opened the lock. This is noted for a
    // turn that follows without another press.
    if (!piece->shown()) player.sawLockOpen();
}

void setWheels(Player& player, const std::string& pattern, const std::vector<int>& frames) {
    setWheels(player, findPieces(player, pattern, frames.size()), frames);
}

void setWheelsInAnyOrder(Player& player, const std::string& pattern, std::vector<int> frames) {
    const Pieces wheels = findPieces(player, pattern, frames.size());
    // next_permutation reaches every order only from the sorted one. Equal frames are not tried
    // twice: 1, 1, 2 gives three orders, 112, 121 and 211.
    std::ranges::sort(frames);
    do {
        setWheels(player, wheels, frames);
    } while (allThere(wheels) && std::ranges::next_permutation(frames).found);
}

void swapTiles(Player& player, const std::string& pattern, const std::vector<int>& frames) {
    const Pieces tiles = findPieces(player, pattern, frames.size());
    // Swaps only move faces about, so other frames could never be reached.
    if (!std::ranges::is_permutation(framesOf(tiles), frames)) {
        throw Failure("the tiles " + inQuotes(pattern) + " do not show those frames in any order");
    }
    // Tiles already in order are put out of order first, so that the loop has a swap to make and
    // the lock a change to notice.
    if (framesOf(tiles) == frames) swapTwo(player, tiles, 0, tiles.size() - 1);

    for (std::size_t swaps = 0; allThere(tiles) && framesOf(tiles) != frames; ++swaps) {
        if (swaps > 2 * tiles.size()) throw Failure(inQuotes(pattern) + " do not swap into order");
        const auto shown = framesOf(tiles);
        // Finds the first wrong place and, from there on, the face that belongs in it; places
        // before it are right already. With 2 3 1 shown and 1 2 3 wanted, the first and third are
        // swapped to give 1 3 2, then the second and third to give 1 2 3.
        const auto wrong = std::ranges::mismatch(shown, frames).in1;
        const auto wanted = std::find(wrong, shown.end(), frames[wrong - shown.begin()]);
        if (wanted == shown.end()) throw Failure(inQuotes(pattern) + " lost a face in a swap");
        swapTwo(player, tiles, wrong - shown.begin(), wanted - shown.begin());
    }
}

// Each round turns up the first card that lies face down and then its likeliest mate. Faces seen
// in failed rounds are remembered, so later rounds can pair them on purpose.
void matchCards(Player& player, const std::string& pattern, int count) {
    const Pieces cards = findPieces(player, pattern, count);
    CardMemory memory;
    for (;;) {
        player.play().settle();  // Cards that did not match turn back.
        const auto next = std::ranges::find(cards, cardBack, &Clip::currentFrame);
        if (!allThere(cards) || next == cards.end()) return;

        const Clip& card = **next;
        turnUp(player, card, memory);
        if (!allThere(cards)) return;
        const Clip* mate = memory.likelyMate(card, cards);
        if (!mate) throw Failure("no card matches " + inQuotes(pathOf(card)));
        // Noted before the mate is turned, so a pair that does not stick is not chosen again in
        // this order and the search runs out in the end.
        memory.tried(card, *mate);
        turnUp(player, *mate, memory);
    }
}

}  // namespace playtest
