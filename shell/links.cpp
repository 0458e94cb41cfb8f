/*
 * Picks an address from the settings for each kind of button and hands it to arm(), which sets the
 * look and the click; a level with no walkthrough gets an empty address.
 */
#include "shell/links.h"

namespace shell {

using display::Clip;

void Links::armRate(Clip& button) const {
    arm(button, "rateFun", settings_.rateLink);
}

void Links::armMoreGames(Clip& button) const {
    arm(button, "decorefun", settings_.moreGamesLink);
}

void Links::armMakerSearch(Clip& button) const {
    arm(button, "escapeFun", settings_.makerSearchLink);
}

void Links::armWalkthrough(Clip& button, int level) const {
    const auto link = settings_.walkthroughLinks.find(level);
    arm(button, "walkFun", link == settings_.walkthroughLinks.end() ? "" : link->second);
}

void Links::arm(Clip& button, std::string_view handler, const std::string& address) const {
    if (address.empty()) button.setAlpha(dimmed);
    // The handler keeps its own copy, since the string from armWalkthrough() is a temporary.
    button.on(display::Pointer::Click, handler, [this, address](Clip&) {
        if (!address.empty()) opener_.open(address);
    });
}

}  // namespace shell
