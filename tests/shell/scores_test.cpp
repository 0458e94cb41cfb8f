/*
 * Tests how seconds become points and what reaches the saved store. Some tests use ScoreBook alone
 * on a fake device, others play a level in the rig and end it through scoreFunc() and incFunc().
 * Counts and scores are held in memory first, so the order of those two calls decides what is
 * shown and what is saved. The `flushed` map tells saved values from ones merely set.
 */
#include <gmock/gmock.h>

#include <limits>

#include "tests/shell/rig.h"

namespace shell {
namespace {

constexpr std::int32_t mostSeconds = std::numeric_limits<std::int32_t>::max();

TEST(Scores, FallAsTheSecondsRise) {
    // The score is 5,000,000 divided by the seconds, rounded down: 3 s gives 1,666,666, and
    // 5,000,001 s gives 0. Zero seconds also gives 0 instead of dividing by zero.
    const std::pair<int, int> cases[] = {{0, 0},        {1, 5'000'000}, {3, 1'666'666},
                                         {100, 50'000}, {5'000'001, 0}, {mostSeconds, 0}};
    for (const auto& [seconds, points] : cases) {
        FakeDevice device({{"timeCount4", seconds}});
        ScoreBook book(device);
        book.score(4);
        EXPECT_EQ(book.gameScore(4), points) << seconds << " s";
    }
}

TEST(Scores, ACountGoesOnFromTheSavedOneAndStopsAtItsLimit) {
    FakeDevice device({{"timeCount2", 604}, {"timeCount20", mostSeconds}});
    ScoreBook book(device);
    // One call adds one second: 604 becomes 605, which is 10 minutes and 5 seconds. A count
    // already at the largest value stays there and does not overflow.
    book.timerFunc(2);
    book.timerFunc(20);
    EXPECT_EQ(book.min(2) + ':' + book.sec(2), "10:05");
    EXPECT_EQ(book.timeCount(20), mostSeconds);
    EXPECT_EQ(book.timeCount(1), 0);
}

TEST(Scores, FinishingOpensTheNextLevelUntilEighteenAreOpen) {
    struct Case {
        Saved before;
        int finished;
        int open;
        Saved after;
    };
    // With selectCnt absent or 0, all twenty levels are open and finishing one changes nothing.
    // Otherwise only finishing the newest open level opens another, up to 18: 5 gives 6, while
    // replaying level 2 leaves 5.
    const Case cases[] = {
        {{}, 5, 20, {}},
        {{{"selectCnt", 5}}, 5, 6, {{"selectCnt", 6}}},
        {{{"selectCnt", 5}}, 2, 5, {{"selectCnt", 5}}},
        {{{"selectCnt", 17}}, 17, 18, {{"selectCnt", 18}}},
        {{{"selectCnt", 18}}, 18, 18, {{"selectCnt", 18}}},
        {{{"selectCnt", 0}}, 1, 20, {{"selectCnt", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        FakeDevice device(c.before);
        ScoreBook book(device);
        book.incFunc(c.finished);
        EXPECT_EQ(book.selectCnt(), c.open);
        EXPECT_EQ(device.flushed, c.after);
    }
}

TEST(Scores, WhatIsShownAndSavedDependsOnTheOrderAtALevelsEnd) {
    enum class First { Score, Save };
    struct Case {
        First first;
        Saved before;
        std::chrono::seconds played;
        std::string shown;
        Saved after;
    };
    const Saved counted{{"timeCount3", 100}};
    const Saved scored{{"timeCount3", 100}, {"gameScore3", 50'000}};
    const Saved oddScore{{"timeCount3", 100}, {"gameScore3", 777}};
    // Play adds to the saved count. In the third case 100 + 40 = 140 s would be worth 35,714, yet
    // the saved 777 is shown and kept. In the fourth, 200 s gives 25,000 while the lower count of
    // 100 stays saved. Saving first puts the count back to 100 in the last case, so 50,000 is
    // shown, but that score comes too late to be saved.
    const Case cases[] = {
        {First::Score, {}, 0s, "0", {}},
        {First::Score, {}, 100s, "50000", scored},
        {First::Score, oddScore, 40s, "777", oddScore},
        {First::Score, counted, 100s, "25000", {{"timeCount3", 100}, {"gameScore3", 25'000}}},
        {First::Save, {}, 100s, "50000", counted},
        {First::Save, oddScore, 40s, "50000", oddScore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Rig rig({.saved = c.before});
        rig.start(3);
        rig.wait(c.played);
        if (c.first == First::Save) rig.shell.incFunc();
        rig.shell.scoreFunc(3);
        if (c.first == First::Score) rig.shell.incFunc();
        EXPECT_EQ(rig.runningCounters(), 0);
        rig.shell.showEscapePage();

        EXPECT_EQ(rig.clip("levelscore_txt").text(), c.shown);
        EXPECT_EQ(rig.device.flushed, c.after);
    }
}

TEST(Scores, ALevelsEndAlsoSavesTheCountOfAnAbandonedLevel) {
    Rig rig;
    rig.start(2);
    rig.wait(30s);
    rig.openOptions();
    rig.tap("optionsPanel.levelSelectBtn");
    EXPECT_EQ(rig.device.flushed, Saved{});

    rig.start(1);
    rig.shell.incFunc();
    // Level 1 ended after no full second, so it adds no entry of its own.
    EXPECT_EQ(rig.device.flushed, (Saved{{"timeCount2", 30}}));
}

TEST(Scores, ScoringLevelsElevenToNineteenSavesFirst) {
    for (const auto& [level, saves] : {std::pair{10, false}, {11, true}, {19, true}, {20, false}}) {
        Rig rig;
        rig.start(level);
        // Levels from 11 up are still waiting for their module here, so the count is started by
        // hand. Level 10 has started its own already, and the second call must not double it.
        rig.shell.startTimer(level);
        rig.wait(5s);
        rig.shell.scoreFunc(level);

        const Saved count{{"timeCount" + std::to_string(level), 5}};
        // Only the count is in the store, since the save comes before the score is set.
        EXPECT_EQ(rig.device.flushed, saves ? count : Saved{}) << level;
        EXPECT_EQ(rig.shell.gameScore(level), 1'000'000) << level;
    }
}

}  // namespace
}  // namespace shell
