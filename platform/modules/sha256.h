#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The SHA-256 digest as 64 lower-case hexadecimal characters.
[[nodiscard]] std::string sha256(std::string_view bytes);

}  // namespace platform
