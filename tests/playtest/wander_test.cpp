/*
 * Runs a guide, a short script of steps, against level 1 and checks the two ways it can go wrong:
 * a step that gets stuck during play, and a line that cannot be read at all. The first yields
 * false and a report, the second an exception.
 */
#include "tools/playtest/wander.h"

#include "tests/playtest/driver_fixture.h"
#include "tools/playtest/failure.h"

namespace playtest {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

class Wander : public DriverTest {
protected:
    // With one play and a fixed seed, the outcome and the name of the route file,
    // level1-seed7.route, stay the same from run to run.
    bool wanderBy(const std::string& guide) {
        return wander({.level = 1,
                       .plays = 1,
                       .guide = folder.write("test.guide", guide),
                       .failures = folder.path()},
                      {.seed = 7}, report);
    }

    std::ostringstream report;
};

TEST_F(Wander, NamesTheStuckStepAndWritesARouteThatEndsInTheSameState) {
    EXPECT_FALSE(
        wanderBy("from bg1: hit1 > page1\n"
                 "from bg2: prev_btn > bg1\n"
                 "until n3 in page1: tap bdn1_mc; tap object3\n"
                 "until escaped in page1: tap fkey_mc\n"));
    EXPECT_THAT(report.str(), AllOf(HasSubstr("test.guide:4: until escaped: tap fkey_mc: no shown"),
                                    EndsWith("level 1: 0 of 1 plays finished\n")));

    std::ostringstream replay;
    EXPECT_FALSE(runner.play(folder.path() / "level1-seed7.route", replay));
    EXPECT_THAT(replay.str(), HasSubstr(R"(the screen is "addlevel", not "escapepage")"));
    // The flags are read after the replay but looked for in the report written before it, so they
    // match only if the route led back to the same state.
    EXPECT_THAT(report.str(),
                HasSubstr("with flags " + join(play.runningLevel().flags().allSet()) + ';'));
}

TEST_F(Wander, RefusesAGuideWithAMistake) {
    for (const std::string guide :
         {"\nuntil n1|nosuch: tap object1", "\nuntil n1: grab object1", "\nfrom bg1: hit1 page1",
          "\ntap object1", "\nuntil n1: select 16"}) {
        EXPECT_THAT([&] { wanderBy(guide); },
                    testing::ThrowsMessage<BadLine>(HasSubstr("test.guide:2: ")))
            << guide;
    }
}

}  // namespace
}  // namespace playtest
