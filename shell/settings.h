#pragma once

#include <map>
#include <string>

namespace shell {

inline constexpr int levelCount = 20;
inline constexpr int firstModuleLevel = 11;

/// Where one of the downloaded levels comes from.
struct ModuleSource {
    std::string url;
    std::string sha256;  ///< 64 hexadecimal characters.
};

/// What belongs to whoever publishes the game. Anything may be left empty.
struct Settings {
    std::string appID;
    std::string bannerID;
    std::string fullID;
    std::string videoID;
    std::string nativeID;

    std::string rateLink;
    std::string moreGamesLink;
    std::string makerSearchLink;
    std::map<int, std::string> walkthroughLinks;  ///< By level; only those that are set.

    std::map<int, ModuleSource> modules;  ///< By level; only those that are set.
};

}  // namespace shell
