#pragma once

#include <string_view>

/// The labels of the root's frames. Showing a screen is going to its label.
namespace shell::screen {

inline constexpr std::string_view title = "playPage";
inline constexpr std::string_view levelSelect = "levelpage";
inline constexpr std::string_view play = "addlevel";
inline constexpr std::string_view levelComplete = "escapepage";

}  // namespace shell::screen
