/*
 * Checks which clip lies on top as the banner, the full advert and the exit question appear, by
 * asking the stage what is at a point.
 */
#include "app/game.h"

#include <gmock/gmock.h>

#include "tests/app/twin.h"

namespace app {
namespace {

using testing::HasSubstr;

TEST(Game, TheExampleAdvertsLieAboveTheShellAndMakeWayForTheBackKey) {
    Twin twin(findAssets() / "adverts/house.toml");
    Game& game = twin.game();
    const auto topmost = [&](double x, double y) { return game.stage().clipAt({x, y})->path(); };
    EXPECT_EQ(topmost(640, 675), "banner");

    game.shell().interAdFun();
    twin.settle();
    game.shell().interAdFun();
    // The same point as before, so the advert has to cover the banner.
    EXPECT_EQ(topmost(640, 675), "advert");

    game.backKey();
    EXPECT_THAT(topmost(631, 384), HasSubstr("gamesClose_mc"));
}

}  // namespace
}  // namespace app
