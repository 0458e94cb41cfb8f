#pragma once

#include <filesystem>
#include <string>

namespace support {

/// A fresh folder that goes, with all that is in it, when this does.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    /// Returns the file's path.
    std::filesystem::path write(const std::string& name, const std::string& content) const;
    /// Empty if there is no such file.
    [[nodiscard]] std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace support
