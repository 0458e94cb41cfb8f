/*
 * Checks that an answer becomes one frame number for each wheel, counted from 1 in the order in
 * which the wheel lists its faces, for digits, letters, numbers and named pictures.
 */
#include "levels/common/wheel_faces.h"

#include <gtest/gtest.h>

namespace levels::test {
namespace {

enum class Syrup { half, full, quarter, threeQuarters };
using enum Syrup;
constexpr Wheel syrup{half, full, quarter, threeQuarters};
// The same pictures in other orders, as on the wheels of one lock that each have their own.
constexpr Wheel fullFirst{full, quarter, threeQuarters, half};
// Half is on frame 4 here and in fullFirst but on frame 1 of syrup, so half on all three wheels
// gives 1, 4, 4.
constexpr Wheel halfLast{quarter, full, threeQuarters, half};

TEST(WheelFaces, AnAnswerBecomesTheFramesThatShowIt) {
    const struct {
        // Despite its name this holds the description of the row, which the loop prints when the
        // frames differ.
        const char* answer;
        std::vector<int> frames;
        std::vector<int> expected;
    } cases[] = {
        {"the kit's digits, 0 on frame 1", digits("612"), {7, 2, 3}},
        {"a code that starts and ends on 0", digits("0906"), {1, 10, 1, 7}},
        {"the kit's letters, A on frame 1", letters("CASTLE"), {3, 1, 19, 20, 12, 5}},
        {"letters to the end of the alphabet", letters("ZWEET"), {26, 23, 5, 5, 20}},
        {"digits after a dash", faces(Wheel{"-0123456789"}, "9807"), {11, 10, 2, 9}},
        {"a face on two frames is on the first", faces(Wheel{"01234567890"}, "0"), {1}},
        {"named pictures", faces(syrup, {threeQuarters, half, full}), {4, 1, 2}},
        {"pictures in the order that they are named",
         faces({threeQuarters, half, full}),
         {4, 1, 2}},
        {"numbers", faces(Wheel{4, 5, 6, 8}, {5, 4, 8}), {2, 1, 4}},
        {"a kind for each wheel",
         faces({syrup, fullFirst, halfLast}, {half, half, half}),
         {1, 4, 4}},
    };
    for (const auto& [answer, frames, expected] : cases) EXPECT_EQ(frames, expected) << answer;
}

}  // namespace
}  // namespace levels::test
