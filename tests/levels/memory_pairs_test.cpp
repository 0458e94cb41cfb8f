/*
 * Plays a MemoryPairs lock of four tiles, 1 with 3 and 4 with 2, by taps. SetUp() ends just as the
 * near view opens, and since taps take no time, the waits in each test count from that moment.
 */
#include "levels/common/memory_pairs.h"

#include "tests/levels/pantry.h"

namespace levels::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Frames of a tile's clip.
constexpr int down = 1;
constexpr int up = 2;

class Memory : public Pantry {
protected:
    void SetUp() override {
        prepare(variants::levels4to7());
        plan.parts[1] = MemoryPairs{.symbol = "widget", .pairs = {{1, 3}, {4, 2}}, .sets = opened};
        start();
        tap("hit1");
    }

    void turn(std::initializer_list<int> tiles) {
        for (const int tile : tiles) tap("lock.s" + std::to_string(tile));
    }

    std::vector<int> sides() {
        std::vector<int> frames;
        for (const Path& tile : numbered("lock.s", 4)) frames.push_back(clip(tile).currentFrame());
        return frames;
    }
};

TEST_F(Memory, ShowsEveryTileAndOnlyThenTakesPresses) {
    wait(699ms);
    EXPECT_THAT(sides(), Each(up));
    // At 799 ms the tiles are face down again, but a press is still ignored; one millisecond later
    // it counts.
    wait(100ms);
    turn({1});
    EXPECT_THAT(sides(), Each(down));
    wait(1ms);
    turn({1});
    EXPECT_THAT(sides(), ElementsAre(up, down, down, down));
}

TEST_F(Memory, TurnsBackOnlyAMismatchAndOpensAfterTheLastPair) {
    wait(800ms);
    // The second press on 1 is ignored, not paired with itself. 1 and 2 mismatch, and 3 already
    // begins the next pair, so it stays up when they turn back.
    turn({1, 1, 2, 3});
    wait(199ms);
    EXPECT_THAT(sides(), ElementsAre(up, up, up, down));
    wait(1ms);
    EXPECT_THAT(sides(), ElementsAre(down, down, up, down));

    turn({1});
    wait(1s);
    EXPECT_THAT(sides(), ElementsAre(up, down, up, down));
    EXPECT_THAT(shellCalls, ElementsAre("timer"));

    turn({4, 2});
    // The advert comes with the last pair, the flag 400 ms later.
    EXPECT_THAT(shellCalls, ElementsAre("timer", "advert"));
    wait(399ms);
    EXPECT_FALSE(isSet(opened));
    wait(1ms);
    EXPECT_TRUE(isSet(opened));
}

}  // namespace
}  // namespace levels::test
