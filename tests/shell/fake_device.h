/*
 * Stands in for all the services the shell needs from a device, with one object behind six
 * interfaces. Calls are logged or kept as plain state, which tests read directly. Nothing
 * completes by itself: a module download stays pending until the test calls finishDownload().
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/device.h"

namespace shell {

using Saved = std::map<std::string, std::int32_t, std::less<>>;

/// The whole device in memory, with what has been asked of it open to view.
struct FakeDevice : Sound, SaveStore, AdvertClient, LinkOpener, ModuleLoader, Application {
    // Both maps start out equal, so a test that compares `flushed` sees the initial saves until
    // the first flush.
    explicit FakeDevice(const Saved& saved = {}) : store(saved), flushed(saved) {}

    Device device() { return {*this, *this, *this, *this, *this, *this}; }

    void playMusic() override {
        musicPlaying = true;
        ++musicStarts;
    }
    void stopAll() override { musicPlaying = false; }

    // A missing key gives nullopt, which callers can tell from a saved 0.
    [[nodiscard]] std::optional<std::int32_t> get(std::string_view key) const override {
        const auto found = store.find(key);
        return found == store.end() ? std::nullopt : std::optional(found->second);
    }
    // Changes `store` alone; the value counts as saved only once flush() has copied the whole map.
    void set(std::string_view key, std::int32_t value) override { store[std::string(key)] = value; }
    void flush() override { flushed = store; }

    void showBanner(const std::string& unit, int width, int height) override {
        adverts.push_back(unit + ' ' + std::to_string(width) + 'x' + std::to_string(height));
    }
    void load(Kind kind, const std::string& unit) override {
        adverts.push_back("load " + unit);
        loadedAdverts.insert(kind);
    }
    [[nodiscard]] bool isLoaded(Kind kind) const override { return loadedAdverts.contains(kind); }
    void show(Kind kind) override {
        adverts.emplace_back("show");
        // A shown advert is used up, so isLoaded() is false for its kind until the next load.
        loadedAdverts.erase(kind);
    }

    void open(const std::string& address) override { opened.push_back(address); }

    // There is room for one download: a second request replaces the first callback, though both
    // addresses stay in `downloads`.
    void load(const ModuleSource& source, std::function<void(LevelClass)> onLoaded) override {
        downloads.push_back(source.url);
        pendingDownload = std::move(onLoaded);
    }
    void cancel() override { pendingDownload = nullptr; }
    void finishDownload(LevelClass loaded) {
        // The slot is emptied before the callback runs, so the callback may cancel or ask for
        // another download without destroying itself. With nothing pending, the call throws
        // std::bad_function_call.
        std::exchange(pendingDownload, {})(std::move(loaded));
    }

    void keepAwake() override { awake = true; }
    void exit() override { exited = true; }

    bool musicPlaying = false;
    int musicStarts = 0;
    Saved store;
    Saved flushed;
    std::vector<std::string> adverts;
    std::set<Kind> loadedAdverts;
    std::vector<std::string> opened;
    std::vector<std::string> downloads;
    std::function<void(LevelClass)> pendingDownload;
    bool awake = false;
    bool exited = false;
};

}  // namespace shell
