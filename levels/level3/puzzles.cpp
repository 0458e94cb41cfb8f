/*
 * Builds the scripts that arm the puzzles of level 3. With the dial, the clock and the buttons, a
 * press puts a clip on another frame, and a condition on the frames then decides whether a flag is
 * set. The memory game keeps its state in an object instead, and takes its cards from a list of
 * the level's, which shuffleMemoryCards() must have filled before.
 */
#include "levels/level3/puzzles.h"

#include <memory>
#include <optional>

#include "levels/common/level.h"
#include "levels/common/tile_swap.h"
#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level3/locks.h"

namespace levels::level3 {
namespace {

constexpr const char* deck = "a3";
constexpr int pairCount = 8;
constexpr int cardBack = 1;

constexpr Wheel letterTile{"ARTHYEPS"};
/// The dial's pointer, by the number that it points at. Its first frame and its last both point
/// at 0.
constexpr Wheel dialPointer{"01234567890"};
consteval int pointingAt(char number) {
    return dialPointer.frameOf(number);
}
/// The cuckoo clock's hands. Each goes round from twelve o'clock, and the hour hand comes back to
/// it on a frame of its own.
constexpr Wheel hourHand{12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr Wheel minuteHand{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};

Paths cards() {
    return numbered("picture.subpic.pic", 2 * pairCount);
}

/// One visit's game of memory. The cards' handlers keep it alive.
class MemoryGame : public std::enable_shared_from_this<MemoryGame> {
public:
    struct Card {
        Path clip;
        int face = 0;
    };

    // The handler shares ownership of the game through shared_from_this(), so the game must
    // already be held by a shared_ptr when this is called.
    Script arm(const Card& card) {
        return onPress(card.clip, [game = shared_from_this(), card](const Cue& cue) {
            game->turn(card, cue);
        });
    }

private:
    void turn(const Card& card, const Cue& cue) {
        showFrame(card.clip, card.face)(cue);
        // While an unlike pair waits to be turned back, first_ still holds one of its cards, so
        // this press must not be matched against it.
        if (turningBack_) return;
        if (!first_) {
            first_ = card;
            // Otherwise a second press on the same card would meet its own face and count as a
            // pair.
            disarm(card.clip)(cue);
        } else if (first_->face == card.face) {
            keepPair(card, cue);
        } else {
            turnBackSoon(card, cue);
        }
    }

    void keepPair(const Card& second, const Cue& cue) {
        first_.reset();
        disarm(second.clip)(cue);
        if (++pairs_ == pairCount) Script{showFrame("picture", 2), set(pairsFound)}(cue);
    }

    void turnBackSoon(const Card& second, const Cue& cue) {
        turningBack_ = true;
        const auto carryOn = [game = shared_from_this()](const Cue&) {
            game->first_.reset();
            game->turningBack_ = false;
        };
        // The steps are put together now, while first_ is set; carryOn empties it only when they
        // run. Just the first card is armed again, as the second was never disarmed.
        afterIfStill(200ms, {showFrame(second.clip, cardBack), showFrame(first_->clip, cardBack),
                             arm(*first_), carryOn})(cue);
    }

    std::optional<Card> first_;
    bool turningBack_ = false;
    int pairs_ = 0;
};

/// Moves the clip to the frame that `next` makes of the one it shows.
Script moveOn(Path clip, int (*next)(int)) {
    return [clip = std::move(clip), next](const Cue& cue) {
        if (Clip* found = cue.at(clip)) found->gotoAndStop(next(found->currentFrame()));
    };
}

/// Each note stands on its line of the tune, whether it got there rising or falling.
Condition onTune(const Paths& notes) {
    Condition all = tuneLock.gate;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const int line = noteSlider[tuneLock.code.at(i)];
        // Begins as false and then lets in each frame that shows the wanted line, since a line may
        // stand on more than one frame.
        Condition either = never();
        for (int frame = 1; frame <= noteSlider.frames(); ++frame) {
            if (noteSlider[frame] == line) either = either || onFrame(notes[i], frame);
        }
        all = all && either;
    }
    return all;
}

}  // namespace

// The start holds the same eleven letters as the target, ARTHYEPASEP, because swapping can only
// reorder them.
Script letterTiles() {
    return TileSwap{.tiles = numbered("pu.puz.p", 11),
                    .start = {1, 2, 3, 4, 5, 6, 7, 1, 8, 6, 7},
                    .target = faces(letterTile, "HAPPYEASTER"),
                    .testsFirstPick = true,
                    .onSolved = after(500ms, {set(tilesSolved), goTo("zoom15")})};
}

// The first half of the list is the faces 2 to 9, frame 1 being the back, and the second half is
// the same faces in another order, so that each is dealt twice.
Script shuffleMemoryCards() {
    return [](const Cue& cue) {
        auto& random = cue.level.host().random();
        std::vector<int>& faces = cue.level.list(deck);
        faces = random.generateRandom(cardBack + 1, cardBack + pairCount);
        for (const int face : random.randomize(faces)) faces.push_back(face);
    };
}

// The deal takes one entry for each of the sixteen cards without checking for the list's end. The
// flag is tested again when the second is over, since the pairs may have been found by then.
Script memoryGame() {
    const auto deal = [](const Cue& cue) {
        const auto game = std::make_shared<MemoryGame>();
        auto face = cue.level.list(deck).begin();
        for (const Path& card : cards()) {
            showFrame(card, *face)(cue);
            game->arm({card, *face++})(cue);
        }
    };
    const Script turnDown = showFrames(cards(), std::vector(cards().size(), cardBack));
    return when(!pairsFound, {deal, afterIfStill(1s, when(!pairsFound, turnDown))});
}

// From frame 1, five presses to the right reach frame 6, the 5. Two to the left reach frame 4, the
// 3, and seven more go round by 0 and 9 to frame 7, the 6. Five to the right then pass frame 11,
// the other 0, and end on frame 2, the 1.
Script dial() {
    const Path pointer = "truncub.col.tr.cli";
    const auto left = [](int frame) { return frame == 1 ? 10 : frame == 11 ? 11 : frame - 1; };
    const auto right = [](int frame) { return frame == 11 ? 2 : frame + 1; };
    const auto landing = [&](int frame, Condition ready, int turn) {
        return when(onFrame(pointer, frame) && std::move(ready), set(dialled(turn)));
    };
    return {onClick("trun1", {moveOn(pointer, left), landing(pointingAt('3'), dialled(1), 2),
                              landing(pointingAt('6'), dialled(2), 3)}),
            onClick("trun2", {moveOn(pointer, right), landing(pointingAt('5'), dialLock.gate, 1),
                              landing(pointingAt('1'), dialled(3), 4),
                              when(dialLock.open, goTo("zoom31"))})};
}

// Half past five is frame 6 of the hours and frame 7 of the minutes. Both hands run the test after
// they move, so either may be set last. From frame 13, which is twelve again, the hour hand goes
// to frame 2, one o'clock.
Script cuckooClock() {
    const Path hours = "thome.wat.tim.poin.ti1";
    const Path minutes = "thome.wat.tim.poin.tii2";
    const Script test = when(
        onFrames({hours, minutes}, {hourHand.frameOf(5), minuteHand.frameOf(30)}) && read(timeCard),
        {set(clockSet), goTo("zoom18")});
    const auto nextHour = [](int frame) { return frame == 13 ? 2 : frame + 1; };
    const auto nextMinutes = [](int frame) { return frame % 12 + 1; };
    return {onClick(hours, {moveOn(hours, nextHour), test}),
            onClick(minutes, {moveOn(minutes, nextMinutes), test})};
}

Script tuneSliders() {
    const Paths notes = numbered("findpoint.p", 5);
    // No target is named here: the gate carries the whole test, because a note can be right on
    // several frames.
    return WheelLock{.wheels = notes,
                     .states = tuneLock.states,
                     .gate = onTune(notes),
                     .event = Pointer::Click,
                     .staysArmed = true,
                     .onSolved = {set(tuneLock.open), goTo("zoom14")}};
}

Script buttonBox() {
    constexpr int down = 2;
    const Paths buttons = numbered("boox.inbox.but", 2);
    const Script test = when(onFrames(buttons, {down, down}) && buttonLock.gate,
                             {set(buttonLock.open), showButtonBoxOpen("boox", "butt")});
    return {onPress(buttons[0], {showFrame(buttons[0], down), test}),
            onPress(buttons[1], {showFrame(buttons[1], down), test})};
}

Script showButtonBoxOpen(const Path& box, const Path& prefix) {
    return {showFrame(box, 2), showFrames(numbered(box + '.' + prefix, 2), {3, 3})};
}

}  // namespace levels::level3
