#pragma once

#include <toml++/toml.h>

#include <filesystem>
#include <string>

#include "platform/files.h"

namespace platform {

/// Throws FileError, which gives the line if the file is not TOML.
inline toml::table readToml(const std::filesystem::path& file) {
    try {
        return toml::parse(readFile(file));
    } catch (const toml::parse_error& error) {
        throw FileError(file.string() + ':' + std::to_string(error.source().begin.line) + ": " +
                        std::string(error.description()));
    }
}

}  // namespace platform
