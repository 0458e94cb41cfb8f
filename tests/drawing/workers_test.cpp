/*
 * Checks that Workers::map() returns results in the order of its input, can be called from within
 * its own jobs, and reports a failure only after the other jobs have run.
 */
#include "drawing/workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <string>

namespace drawing {
namespace {

std::vector<int> upTo(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// Inner calls share the pool with the outer jobs that wait for them, so a wait that merely blocked
// its thread could hang. The lengths 0 to 99 give each list its own place and include an empty
// input.
TEST(Workers, ResultsKeepTheirOrderWhenJobsShareOutWorkOfTheirOwn) {
    Workers workers;
    const auto lists = workers.map(upTo(100), [&](int count) {
        return workers.map(upTo(count), [](int number) { return number; });
    });
    ASSERT_EQ(lists.size(), 100);
    for (int count = 0; count < 100; ++count) EXPECT_EQ(lists[count], upTo(count));
}

// Ninety jobs throw, in whatever order they run, yet "10" must arrive: the first by input, not by
// time. The jobs refer to locals of this test, so none may outlive the call.
TEST(Workers, TheFirstFailureIsPassedOnWhenAllJobsHaveEnded) {
    Workers workers;
    std::atomic<int> ended = 0;
    const auto failFromTen = [&](int number) {
        ++ended;
        return number < 10 ? number : throw std::runtime_error(std::to_string(number));
    };
    EXPECT_THAT([&] { workers.map(upTo(100), failFromTen); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("10")));
    EXPECT_EQ(ended, 100);
}

}  // namespace
}  // namespace drawing
