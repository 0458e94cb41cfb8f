/*
 * Checks that shuffles and single draws are complete, have the expected uneven distribution and
 * can be repeated from a seed.
 */
#include "nature/random_number.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>

namespace nature {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(Shuffle, GivesEachNumberOfTheRangeOnce) {
    constexpr int top = std::numeric_limits<int>::max();
    randomNumber random(1);
    EXPECT_THAT(random.generateRandom(-2, 3), UnorderedElementsAre(-2, -1, 0, 1, 2, 3));
    // At the largest int, a loop that counts one past the end would overflow.
    EXPECT_THAT(random.generateRandom(top - 1, top), UnorderedElementsAre(top - 1, top));
    EXPECT_THAT(random.generateRandom(5, 5), ElementsAre(5));
    // A range whose end lies before its start is empty, not an error.
    EXPECT_THAT(random.generateRandom(5, 4), IsEmpty());
}

// Rounding an even spread from 1 to 9 gives these shares: 1 gets only 1 to 1.5, half the width
// that 2 gets. Two ends of 1/16 and seven shares of 1/8 make 1.
TEST(Shuffle, PicksTheEndsOfTheRangeHalfAsOftenAsTheRest) {
    constexpr int draws = 16'000;
    randomNumber random(1);
    std::map<int, double> share;
    for (int i = 0; i < draws; ++i) share[random.generateRandom(1, 9).front()] += 1.0 / draws;

    for (int value = 1; value <= 9; ++value) {
        EXPECT_NEAR(share[value], value == 1 || value == 9 ? 1.0 / 16 : 1.0 / 8, 0.01) << value;
    }
}

TEST(Shuffle, DependsOnTheSeedAlone) {
    EXPECT_EQ(randomNumber(7).generateRandom(1, 16), randomNumber(7).generateRandom(1, 16));
    EXPECT_NE(randomNumber(7).generateRandom(1, 16), randomNumber(8).generateRandom(1, 16));
}

TEST(Shuffle, ReordersAnArrayWithoutItsEmptyFirstEntry) {
    const std::vector<int> deck{2, 3, 4, 5, 6, 7, 8, 9};
    randomNumber random(1);
    EXPECT_THAT(random.randomize(deck),
                testing::AllOf(testing::UnorderedElementsAreArray(deck), testing::Ne(deck)));
    // Only a zero in first place is dropped; the later one is an entry like the others.
    EXPECT_THAT(random.randomize({0, 7, 0, 9}), UnorderedElementsAre(7, 0, 9));
    EXPECT_THAT(random.randomize({0}), IsEmpty());
    EXPECT_THAT(random.randomize({}), IsEmpty());
}

}  // namespace
}  // namespace nature
