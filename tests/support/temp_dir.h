#pragma once

#include <filesystem>
#include <string>

#include "tools/playtest/temp_folder.h"

namespace support {

/// A temporary folder whose files a test can write and read.
class TempDir : public playtest::TempFolder {
public:
    /// Returns the file's path.
    std::filesystem::path write(const std::string& name, const std::string& content) const;
    /// Empty if there is no such file.
    [[nodiscard]] std::string read(const std::string& name) const;
};

}  // namespace support
