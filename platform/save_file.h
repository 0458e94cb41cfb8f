#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "shell/device.h"

namespace platform {

/// The save store, kept as Vorns.toml. Nothing that goes wrong with the file stops the game.
class SaveFile : public shell::SaveStore {
public:
    /// Reads the save in `folder`, if there is one. A save that cannot be understood is renamed
    /// aside, with a warning, and the store starts empty. One that cannot be read at all (no
    /// regular file, too large, not permitted) is left as it is, with a warning, and nothing is
    /// saved.
    explicit SaveFile(const std::filesystem::path& folder);

    [[nodiscard]] std::optional<std::int32_t> get(std::string_view key) const override;
    void set(std::string_view key, std::int32_t value) override;
    void flush() override;

private:
    using Values = std::map<std::string, std::int32_t, std::less<>>;

    /// What the save holds now; nothing if it is damaged, which is then set aside.
    /// Throws UnreadableFile.
    Values readStored();
    void setAside(const std::string& why);
    /// Throws FileError.
    void write() const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    Values values_;
    bool damagedSaveInTheWay_ = false;
    bool saveLeftAlone_ = false;
};

}  // namespace platform
