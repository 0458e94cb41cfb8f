#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A file cannot be read, understood or written. The message names it.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws FileError.
std::string readFile(const std::filesystem::path& file);

/// Writes beside the file, syncs, and renames: whenever the program or the power stops, the file
/// holds its old content or the new. Makes the folder if need be. Throws FileError.
void replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
