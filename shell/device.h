#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/level_host.h"
#include "shell/settings.h"

// The little that the shell needs of the machine it runs on.
namespace shell {

class Sound {
public:
    virtual ~Sound() = default;
    /// Loops `bgSound` from its beginning.
    virtual void playMusic() = 0;
    virtual void stopAll() = 0;
};

/// The save store "Vorns": whole numbers by key.
class SaveStore {
public:
    virtual ~SaveStore() = default;
    /// Nothing if the key is absent, or its value is not a whole number from 0 to 2^31 - 1.
    [[nodiscard]] virtual std::optional<std::int32_t> get(std::string_view key) const = 0;
    virtual void set(std::string_view key, std::int32_t value) = 0;
    /// Writes all or nothing. A failure is logged, and the next flush writes everything again.
    virtual void flush() = 0;
};

class AdvertClient {
public:
    enum class Kind { Interstitial, RewardedVideo };

    virtual ~AdvertClient() = default;
    /// Shows a banner of that size at the bottom centre for the rest of the run.
    virtual void showBanner(const std::string& unit, int width, int height) = 0;
    virtual void load(Kind kind, const std::string& unit) = 0;
    [[nodiscard]] virtual bool isLoaded(Kind kind) const = 0;
    /// Shows the loaded advert, which uses it up.
    virtual void show(Kind kind) = 0;
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& address) = 0;
};

class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;
    /// Downloads, verifies and loads a level module, and later calls `onLoaded` on the game's
    /// thread. On any failure it logs the cause and never calls. A load still under way is dropped.
    virtual void load(const ModuleSource& source, std::function<void(LevelClass)> onLoaded) = 0;
    /// Drops the load that is under way, if any.
    virtual void cancel() = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual void keepAwake() = 0;
    /// Ends the program once the current event has been handled.
    virtual void exit() = 0;
};

struct Device {
    Sound& sound;
    SaveStore& sharedObj;
    AdvertClient& adverts;
    LinkOpener& links;
    ModuleLoader& modules;
    Application& application;
};

}  // namespace shell
