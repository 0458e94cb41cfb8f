/*
 * Puts the present state of a playthrough into one line of JSON. The shell gives the screen, time
 * and score, a built-in level adds its held items and set flags, and the shown controls are listed
 * with the point at which each can be tapped. Nothing here taps or advances the clock.
 */
#include "tools/playtest/look.h"

#include <nlohmann/json.hpp>

#include "tools/playtest/clip_path.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// A shown control without a tap spot is left out, so every entry has a point to press. The casts
// drop fractions: 12.7 is listed as 12.
Json controlsOf(const Player& player) {
    Json controls = Json::array();
    for (const display::Clip* control : shownControls(player.root())) {
        const auto spot = player.finder().spotOf(*control);
        if (!spot) continue;
        controls.push_back({{"path", pathOf(*control)},
                            {"x", static_cast<int>(spot->x)},
                            {"y", static_cast<int>(spot->y)},
                            {"frame", control->currentFrame()}});
    }
    return controls;
}

}  // namespace

std::string look(const Player& player) {
    const Playthrough& play = player.play();
    const shell::Mainclass& shell = play.game().shell();
    Json holding = Json::array();
    Json flags = Json::array();
    // Without a built-in level both lists stay empty arrays, so the keys are there on every
    // screen.
    if (levels::Level* level = play.level()) {
        for (const levels::Item item : level->strip().held()) holding.push_back(item.id);
        for (const auto& flag : level->flags().allSet()) flags.push_back(flag);
    }
    const Json seen{{"screen", play.screen()},
                    {"level", shell.lev()},
                    {"view", play.view()},
                    {"seconds", shell.timeCount(shell.lev())},
                    {"score", shell.gameScore(shell.lev())},
                    {"holding", holding},
                    {"flags", flags},
                    {"controls", controlsOf(player)}};
    return seen.dump();
}

}  // namespace playtest
