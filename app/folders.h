#pragma once

#include <filesystem>

namespace app {

/// The assets that belong to the running program, built or installed, whatever the working
/// directory is. Throws display::AssetError if there are none.
std::filesystem::path findAssets();

/// The game's folder in the user's XDG data folder. It need not exist yet.
std::filesystem::path defaultSaveDir();

}  // namespace app
