#pragma once

#include <toml++/toml.h>

#include <cstddef>
#include <filesystem>

#include "platform/files.h"

namespace platform {

/// Far above any save or settings file.
inline constexpr std::size_t largestTomlFile = std::size_t{1} << 20;

/// Throws FileError, which gives the line if the file is not TOML or nests too deeply, and
/// UnreadableFile if it cannot be read (see readFile).
toml::table readToml(const std::filesystem::path& file);

}  // namespace platform
