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
/// Games that share the folder keep each other's records: each reads and writes under a lock
/// beside the save, and a flush never replaces what another game stored since this one last
/// read it.
class SaveFile : public shell::SaveStore {
public:
    /// Reads the save in `folder`, if there is one, and removes what a flush that was stopped left
    /// beside it. A save that cannot be understood is renamed aside, with a warning, and the store
    /// starts empty. One that cannot be read at all (no regular file, too large, not permitted) is
    /// left as it is, with a warning, and nothing is saved.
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
    [[nodiscard]] Values mergedWith(Values stored) const;
    /// Throws FileError.
    void writeMerged();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    Values values_;
    /// What the save held when this game last read or wrote it.
    Values known_;
    bool damagedSaveInTheWay_ = false;
    bool saveLeftAlone_ = false;
};

}  // namespace platform
