#pragma once

#include <string>
#include <string_view>

#include "display/clip.h"
#include "shell/device.h"
#include "shell/settings.h"

namespace shell {

/// The alpha of a button whose address is not set.
inline constexpr double dimmed = 0.55;

/// Makes buttons open the publisher's pages on a click. One without an address is dimmed and
/// opens nothing.
class Links {
public:
    Links(LinkOpener& opener, const Settings& settings) : opener_(opener), settings_(settings) {}

    void armRate(display::Clip& button) const;
    void armMoreGames(display::Clip& button) const;
    void armMakerSearch(display::Clip& button) const;
    void armWalkthrough(display::Clip& button, int level) const;

private:
    void arm(display::Clip& button, std::string_view handler, const std::string& address) const;

    LinkOpener& opener_;
    const Settings& settings_;
};

}  // namespace shell
