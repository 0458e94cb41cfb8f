/*
 * Takes one module at a time from address to level class, across two threads. load() starts a
 * worker that downloads and checks the bytes, and a future carries them, or the exception, to
 * pump(), which loads the code on its caller's thread. The worker uses only its copy of the source
 * and the constant caFile_, so no lock is needed.
 */
#include "platform/modules/module_loader.h"

#include <strings.h>

#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/modules/download.h"
#include "platform/modules/module_code.h"
#include "platform/modules/sha256.h"

namespace platform {

HttpsModuleLoader::HttpsModuleLoader(const std::optional<std::filesystem::path>& caFile, Log log)
    : caFile_(caFile.value_or("")), log_(std::move(log)) {}

void HttpsModuleLoader::load(const shell::ModuleSource& source,
                             std::function<void(shell::LevelClass)> onLoaded) {
    cancel();
    std::packaged_task<Verified(std::stop_token)> task(
        [this, source](const std::stop_token& stop) { return fetch(source, stop); });
    pending_ = Load{.url = source.url,
                    .onLoaded = std::move(onLoaded),
                    .result = task.get_future(),
                    .worker = std::jthread(std::move(task))};
}

void HttpsModuleLoader::cancel() {
    // Dropping the Load asks the worker to stop and joins it, so this waits until it has ended;
    // onLoaded is not called.
    pending_.reset();
}

void HttpsModuleLoader::pump() {
    using namespace std::chrono_literals;
    if (!pending_ || pending_->result.wait_for(0s) != std::future_status::ready) return;

    // Taken out first, because `onLoaded` may start or cancel a load.
    Load load = *std::exchange(pending_, std::nullopt);
    // get() rethrows what the worker threw, so failures of the download, the check, the loading
    // and onLoaded itself end here alike.
    try {
        load.onLoaded(levelClassOf(load.result.get()));
    } catch (const std::exception& failure) {
        log_("the level module at \"" + load.url + "\" failed: " + failure.what());
    }
}

HttpsModuleLoader::Verified HttpsModuleLoader::fetch(const shell::ModuleSource& source,
                                                     const std::stop_token& stop) const {
    if (source.url.empty()) throw std::runtime_error("the settings give no address for it");
    std::string bytes = download(source.url, caFile_, DownloadLimits{}, stop);
    std::string digest = sha256(bytes);
    // sha256() gives lower case, but the expected digest may be written in either.
    if (strcasecmp(digest.c_str(), source.sha256.c_str()) != 0) {
        throw std::runtime_error("its SHA-256 is " + digest + ", not " + source.sha256);
    }
    return {std::move(bytes), std::move(digest)};
}

// A module that fails to load is not stored, so the next attempt loads it afresh.
const shell::LevelClass& HttpsModuleLoader::levelClassOf(const Verified& module) {
    if (!loaded_.contains(module.digest)) {
        loaded_.emplace(module.digest, loadModuleCode(module.bytes));
    }
    return loaded_.at(module.digest);
}

}  // namespace platform
