/*
 * Draws small puzzles over the game and checks that the driver's commands for turning, swapping
 * and pairing solve them. Each press runs a handler that changes frames and hides the row once the
 * target is reached, which is what solved looks at. A puzzle must be laid out before its first
 * command.
 */
#include <optional>
#include <vector>

#include "tests/playtest/driver_fixture.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;
using display::Clip;
using display::Pointer;
using testing::HasSubstr;

/// A row of pieces `p1`, `p2` ... of nine frames, which goes when the puzzle is solved.
class Puzzles : public DriverTest {
protected:
    void layOut(const std::vector<int>& start, const std::function<void(int)>& onPress) {
        std::string elements;
        for (std::size_t k = 1; k <= start.size(); ++k) {
            elements += R"(<g data-length="9" data-name="p)" + std::to_string(k) +
                        R"("><rect width="60" height="60" x=")" + std::to_string(70 * k) +
                        R"("/></g>)";
        }
        row = &overlay(elements);
        // Names count from 1 but handlers get an index from 0: p1 is piece 0. Piece p1 is drawn at
        // x 70 and p2 at 140, each 60 wide, so none overlap.
        for (int k = 0; k < std::ssize(start); ++k) {
            pieces.push_back(&row->child("p" + std::to_string(k + 1)));
            pieces[k]->gotoAndStop(start[k]);
            pieces[k]->on(Pointer::Press, "piece", [k, onPress](Clip&) { onPress(k); });
        }
    }

    void layOutWheels(const std::vector<int>& start, const std::vector<int>& target) {
        layOut(start, [this, target](int k) {
            // Runs 1, 2, 3, 4 and back to 1, so frames 5 to 9 are never reached by tapping.
            pieces[k]->gotoAndStop(pieces[k]->currentFrame() % 4 + 1);
            solveIfOn(target);
        });
    }

    void solveIfOn(const std::vector<int>& target) {
        if (std::ranges::equal(pieces, target, {}, &Clip::currentFrame)) row->setVisible(false);
    }

    [[nodiscard]] bool solved() const { return !row->visible(); }

    Clip* row = nullptr;
    std::vector<Clip*> pieces;
    std::optional<int> picked;
};

TEST_F(Puzzles, TurnStopsWhenTheLockOpensAndGivesUpOnAFrameThatNeverComes) {
    layOutWheels({1, 1}, {3, 1});
    // Frame 7 never comes. Forty taps are ten full rounds, which leave p2 on 1, where the lock
    // needs it.
    EXPECT_THAT(say("turn p2 7"), HasSubstr("40 taps"));
    // On its way to 4, p1 passes 3 and the row goes. Both commands must still answer ok, though p1
    // never gets to 4.
    EXPECT_EQ(say("turn p1 4\nturn p2 1"), "ok\nok\n");
    EXPECT_TRUE(solved());
}

TEST_F(Puzzles, WheelsThatStandRightAreTurnedOnceRound) {
    // The frames match from the start, but solveIfOn runs only after a press. A wheel takes four
    // taps to come round to its frame, as in 2, 3, 4, 1, 2.
    layOutWheels({2, 3}, {2, 3});
    EXPECT_EQ(say("wheels p* 2 3"), "ok\n");
    EXPECT_TRUE(solved());
}

TEST_F(Puzzles, EveryOrderIsTried) {
    layOutWheels({1, 1, 1}, {4, 3, 2});
    // The numbers are given in another order than the target 4 3 2, which is one of their six
    // orders.
    EXPECT_EQ(say("any-order p* 3 2 4"), "ok\n");
    EXPECT_TRUE(solved());
}

TEST_F(Puzzles, TilesAreSwappedIntoOrderAfterAForgottenPick) {
    layOut({3, 1, 2, 1, 4}, [this](int k) {
        // The first press stores its piece and the second takes it out again, so presses work in
        // twos.
        const auto first = std::exchange(picked, picked ? std::nullopt : std::optional{k});
        if (!first) return;
        const int frame = pieces[k]->currentFrame();
        pieces[k]->gotoAndStop(pieces[*first]->currentFrame());
        pieces[*first]->gotoAndStop(frame);
        solveIfOn({1, 1, 4, 3, 2});
    });
    // The lone tap leaves p1 picked, so the next press completes a swap instead of starting one.
    // Two tiles also share frame 1, so a frame does not tell which tile it is.
    EXPECT_EQ(say("tap p1\nswap p* 1 1 4 3 2"), "ok\nok\n");
    EXPECT_TRUE(solved());
}

TEST_F(Puzzles, CardsAreMatchedFromMemory) {
    // Four pairs, on frames 2 to 5; frame 1 is the back of a card.
    const std::vector faces{2, 3, 4, 5, 3, 5, 2, 4};
    layOut(std::vector(faces.size(), 1), [&](int k) {
        pieces[k]->gotoAndStop(faces[k]);
        const auto first = std::exchange(picked, picked ? std::nullopt : std::optional{k});
        if (!first || faces[*first] == faces[k]) return solveIfOn(faces);
        // Two unlike cards stay open for 200 ms. This runs after the handler has returned, so k
        // and first are captured by value.
        row->scene().after(200ms, [this, k, first] {
            pieces[k]->gotoAndStop(1);
            pieces[*first]->gotoAndStop(1);
        });
    });
    EXPECT_EQ(say("pairs p* 8"), "ok\n");
    EXPECT_TRUE(solved());
    // Eight cards take at least eight taps, so twelve are left for finding out where the faces
    // lie.
    EXPECT_LE(play.lastPress().number, 20);
}

}  // namespace
}  // namespace playtest
