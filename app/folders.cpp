/*
 * Finds the asset folder from the running executable's own path, and the save folder from GLib's
 * user data directory.
 */
#include "app/folders.h"

#include <glib.h>

#include "display/art.h"

namespace app {

namespace fs = std::filesystem;

fs::path findAssets() {
    const fs::path programDir = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programDir / "assets";
    const fs::path installed = (programDir / LATCH_INSTALLED_ASSETS).lexically_normal();
    // The folder beside the program is tried first, so it wins when both exist.
    for (const fs::path& folder : {built, installed}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw display::AssetError("no assets in " + installed.string() + " or " + built.string());
}

fs::path defaultSaveDir() {
    return fs::path(g_get_user_data_dir()) / "latch-and-ladle";
}

}  // namespace app
