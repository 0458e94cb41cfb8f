/*
 * Plays a ButtonSequence lock by taps and checks when its order of presses counts. Each case calls
 * approach() for a fresh level with the lock in view, then enters digits with press(); the gate
 * flag is set by hand, before or after the digits.
 */
#include "levels/common/button_sequence.h"

#include "tests/levels/pantry.h"

namespace levels::test {
namespace {

class Keypad : public Pantry {
protected:
    /// Opens on 2, 3, 1 once the clue has been seen.
    void approach() {
        // Has to come first: it replaces the whole plan, and drops the last level together with
        // its flags.
        prepare(variants::levels8and9());
        plan.parts[1].frames[1] = ButtonSequence{.buttons = numbered("s", 3),
                                                 .order = {2, 3, 1},
                                                 .gate = clueSeen,
                                                 .onSolved = set(opened)};
        start();
        tap("hit1");
    }

    void press(std::string_view digits) {
        for (const char digit : digits) tap(std::string("lock.s") + digit);
    }
};

// A wrong press is not taken as the first of a new try. In "2231" the second 2 only resets, so 3
// and 1 are out of turn too; in "3231" the reset is followed by a full 2, 3, 1.
TEST_F(Keypad, APressOutOfTurnStartsOverAndCountsForNothing) {
    const std::pair<const char*, bool> cases[] = {
        {"231", true}, {"3231", true}, {"21231", true}, {"2231", false}, {"2131", false}};
    for (const auto& [presses, opens] : cases) {
        approach();
        level->flags().set(clueSeen);
        press(presses);
        EXPECT_EQ(isSet(opened), opens) << presses;
    }
}

TEST_F(Keypad, AnOrderEnteredBeforeTheGateStaysLitUntilTheNextPress) {
    approach();
    press("231");
    level->flags().set(clueSeen);
    wait(1s);
    // This press only clears the old entry, 300 ms later. Had it counted as a first 2, the 2 of
    // the "231" below would be out of turn and the lock would stay shut.
    press("2");
    wait(299ms);
    EXPECT_EQ(clip("lock.s1").currentFrame(), 2);
    wait(1ms);
    EXPECT_EQ(clip("lock.s1").currentFrame(), 1);
    EXPECT_FALSE(isSet(opened));

    press("231");
    EXPECT_TRUE(isSet(opened));
}

}  // namespace
}  // namespace levels::test
