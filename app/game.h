#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/folders.h"
#include "app/settings.h"
#include "display/stage.h"
#include "drawing/library.h"
#include "drawing/renderer.h"
#include "platform/house_adverts.h"
#include "platform/modules/module_loader.h"
#include "platform/save_file.h"
#include "shell/device.h"
#include "shell/mainclass.h"

namespace app {

/// The whole game but for its window, its sound card and the passing of time, which the caller
/// supplies: the real program and the playtest driver play the same thing.
class Game {
public:
    struct Options {
        std::filesystem::path settingsFile;  ///< Laid over the shipped settings; empty for none.
        std::filesystem::path saveDir;
        std::uint32_t seed = 1;
        display::Stage::DefectHandler onDefect;
        std::filesystem::path assets = findAssets();
        /// Art that earlier games have read already; null to read it from `assets`.
        std::shared_ptr<drawing::Library> library;
    };

    /// Starts on the preloader. Throws SettingsError or display::AssetError; the latter may also
    /// come later, out of anything that runs or draws the game.
    Game(const Options& options, shell::Sound& sound, shell::LinkOpener& links,
         shell::Application& application);

    [[nodiscard]] display::Stage& stage() { return stage_; }
    [[nodiscard]] shell::Mainclass& shell() { return shell_; }
    [[nodiscard]] drawing::Renderer& renderer() { return renderer_; }

    /// The back key. A full-screen advert makes way, or it would hide the shell's question.
    void backKey();

    /// Whether a level module is on its way. Keep calling pump() until it is not.
    [[nodiscard]] bool downloading() const { return modules_.busy(); }
    /// Delivers a finished download. Never blocks.
    void pump() { modules_.pump(); }

private:
    Settings settings_;
    std::shared_ptr<drawing::Library> library_;
    platform::HttpsModuleLoader modules_;
    display::Stage stage_;
    drawing::Renderer renderer_;
    platform::SaveFile saveFile_;
    platform::HouseAdverts adverts_;
    shell::Mainclass shell_;
};

}  // namespace app
