#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "shell/settings.h"

namespace app {

/// A settings file is missing or malformed. The message names the file and the key.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Settings {
    shell::Settings shell;
    /// The certificates to trust for module downloads, in place of the system's.
    std::optional<std::filesystem::path> caFile;
};

/// Reads the settings shipped in `assets`, then lets the file `overrides` (empty for none) replace
/// them key by key. A relative path is taken from the folder of the file that holds it.
/// Throws SettingsError.
Settings readSettings(const std::filesystem::path& assets, const std::filesystem::path& overrides);

}  // namespace app
