/*
 * Checks the shell's link buttons and adverts through the logs of the fake device. One walk
 * through the screens taps each link button and returns the alphas, and the link tests run it with
 * and without addresses. The order of that walk is also the order expected in the log of opened
 * addresses.
 */
#include <gmock/gmock.h>

#include "tests/shell/rig.h"

namespace shell {
namespace {

using testing::Each;
using testing::ElementsAre;

/// Taps every link button of the game while playing level 11, and gives their alphas.
std::vector<double> tapEveryLink(Rig& rig) {
    std::vector<double> alphas;
    const auto tapLink = [&](std::string_view button) {
        // The alpha is read first, while the button's screen is sure to be the current one.
        alphas.push_back(rig.clip(button).alpha());
        rig.tap(button);
    };
    rig.toTitle();
    tapLink("Rate_mc");
    rig.toLevelSelect();
    tapLink("more_btn");
    // Five turns lead from the first stop to the last of six. The wait is needed because the
    // arrows ignore taps while the strip moves.
    for (int page = 1; page < 6; ++page) {
        rig.tap("prevlevel");
        rig.wait(1s);
    }
    tapLink("coml.comlevel.makerSearch.escape_btn");
    rig.start(11);
    rig.openOptions();
    rig.tap("optionsPanel.closeOp");
    rig.openOptions();  // Arms the panel's buttons a second time.
    tapLink("optionsPanel.walk_mc");
    rig.shell.showEscapePage();
    tapLink("Rate_mc");
    tapLink("more_btn");
    return alphas;
}

TEST(Links, EachButtonOpensItsOwnAddressOnce) {
    Rig rig({.settings = {.rateLink = "rate",
                          .moreGamesLink = "more",
                          .makerSearchLink = "search",
                          .walkthroughLinks = {{1, "walk 1"}, {11, "walk 11"}}}});
    EXPECT_THAT(tapEveryLink(rig), Each(1));
    EXPECT_THAT(rig.device.opened,
                ElementsAre("rate", "more", "search", "walk 11", "rate", "more"));
}

TEST(Links, WithoutAnAddressAButtonIsDimmedAndOpensNothing) {
    // Only level 1 has a walkthrough here, so the button in level 11 must be dimmed too and not
    // fall back on another level's address.
    Rig rig({.settings = {.walkthroughLinks = {{1, "walk 1"}}}});
    EXPECT_THAT(tapEveryLink(rig), Each(testing::Lt(1)));
    EXPECT_THAT(rig.device.opened, testing::IsEmpty());
}

TEST(Adverts, OneBannerThenInterstitialsLoadAndShowInTurnAndNoVideoEver) {
    Rig rig({.settings = {.bannerID = "banner", .fullID = "full", .videoID = "video"}});
    rig.start(1);
    rig.shell.videoAdFun();
    rig.shell.interAdFun();
    rig.openOptions();
    rig.shell.videoAdFun();
    rig.shell.interAdFun();
    // The fake logs a show without its unit, so the load entries are what tell that only the full
    // unit was used.
    EXPECT_THAT(rig.device.adverts, ElementsAre("banner 728x90", "load full", "show", "load full"));
}

}  // namespace
}  // namespace shell
