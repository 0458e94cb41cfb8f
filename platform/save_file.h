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
    /// Reads the save in `folder`, if there is one. A save that cannot be read is renamed aside,
    /// with a warning, and the store starts empty.
    explicit SaveFile(const std::filesystem::path& folder);

    [[nodiscard]] std::optional<std::int32_t> get(std::string_view key) const override;
    void set(std::string_view key, std::int32_t value) override;
    void flush() override;

private:
    void read();
    void setAside(const std::string& why);

    std::filesystem::path file_;
    std::map<std::string, std::int32_t, std::less<>> values_;
    bool damagedSaveInTheWay_ = false;
};

}  // namespace platform
