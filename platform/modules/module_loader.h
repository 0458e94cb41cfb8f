#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "shell/device.h"

namespace platform {

/// Downloads and verifies level modules on a thread of its own, and loads them on the game's.
class HttpsModuleLoader : public shell::ModuleLoader {
public:
    using Log = std::function<void(std::string_view)>;

    /// Trusts the authorities in `caFile`; without one, the system's. `log` is told of each failure
    /// once, on the game's thread.
    HttpsModuleLoader(const std::optional<std::filesystem::path>& caFile, Log log);

    void load(const shell::ModuleSource& source,
              std::function<void(shell::LevelClass)> onLoaded) override;
    void cancel() override;

    /// Whether a load is under way, so that pump() needs calling.
    [[nodiscard]] bool busy() const { return pending_.has_value(); }
    /// Ends the load if its download has ended, by calling `onLoaded` or logging the failure.
    /// Never waits for the network.
    void pump();

private:
    struct Verified {
        std::string bytes;
        std::string digest;
    };

    struct Load {
        std::string url;
        std::function<void(shell::LevelClass)> onLoaded;
        std::future<Verified> result;
        std::jthread worker;  ///< Stopped and joined when the load is dropped.
    };

    [[nodiscard]] Verified fetch(const shell::ModuleSource& source,
                                 const std::stop_token& stop) const;
    const shell::LevelClass& levelClassOf(const Verified& module);

    const std::filesystem::path caFile_;
    Log log_;
    /// By digest. Code is never unloaded, so a replay must not load the same bytes once more.
    std::map<std::string, shell::LevelClass> loaded_;
    std::optional<Load> pending_;  // Last, so that its worker ends before the rest.
};

}  // namespace platform
