#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/clip.h"
#include "display/geometry.h"

namespace playtest {

struct Target {
    std::shared_ptr<display::Clip> clip;
    display::Point spot;
};

/// Turns the paths of commands into clips and places to press.
class Finder {
public:
    enum class Search {
        EveryTime,
        /// Tries the spots that it found before first. Much faster, and a little less strict.
        Remembering,
    };

    explicit Finder(Search search = Search::EveryTime) : search_(search) {}

    /// Where to press the clip; nothing if a finger cannot.
    std::optional<display::Point> spotOf(const display::Clip& clip);

    /// The shallowest tappable match, if any. Throws Failure for a tie.
    std::optional<Target> tappable(display::Clip& root, std::string_view path);
    /// The same, but throws a Failure that says why there is none.
    Target target(display::Clip& root, std::string_view path);
    /// The match that `target` gives, or else the shallowest. Throws Failure for none, or a tie.
    std::shared_ptr<display::Clip> clip(display::Clip& root, std::string_view path);

private:
    Search search_;
    std::map<std::string, std::vector<display::Point>> spots_;  // By the clip's path.
};

}  // namespace playtest
