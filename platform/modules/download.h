#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <stop_token>
#include <string>

namespace platform {

struct DownloadLimits {
    std::size_t maxBytes = std::size_t{64} << 20;
    std::chrono::seconds toConnect{15};
    std::chrono::seconds stalled{30};  ///< How long the server may send nothing.
    std::chrono::seconds inAll{600};
};

/// The body at an https address. Redirects are followed, but only to https. The server's
/// certificate must verify against `caFile`, or against the system's authorities if that is empty.
///
/// Blocks until it is done. Throws std::runtime_error with the cause on any failure, and as soon as
/// `stop` is requested.
[[nodiscard]] std::string download(const std::string& url, const std::filesystem::path& caFile,
                                   const DownloadLimits& limits, const std::stop_token& stop);

}  // namespace platform
