#pragma once

#include <filesystem>
#include <string>

namespace platform {

inline constexpr auto advertId = "house-advert";

/// An SVG document whose symbol `advertId` is an opaque card of that size, with the picture (SVG,
/// PNG or JPEG) fitted into it. Throws FileError.
std::string advertSvg(const std::filesystem::path& picture, int width, int height);

}  // namespace platform
