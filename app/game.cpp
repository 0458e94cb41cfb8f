/*
 * Assembles one playable game from settings, art, stage, adverts and shell, and routes the back
 * key to them.
 */
#include "app/game.h"

#include "levels/built_in.h"
#include "platform/log.h"

namespace app {

// Members are built in the order of their declaration, not of this list: the settings come first
// because the module loader and the shell take values from them, and the stage, save file and
// adverts must exist before the shell.
Game::Game(const Options& options, shell::Sound& sound, shell::LinkOpener& links,
           shell::Application& application)
    : settings_(readSettings(options.assets, options.settingsFile)),
      library_(options.library ? options.library
                               : std::make_shared<drawing::Library>(options.assets)),
      modules_(settings_.caFile, platform::logLine),
      stage_(*library_, options.onDefect),
      renderer_(*library_),
      saveFile_(options.saveDir),
      adverts_(stage_, *library_),
      shell_(stage_, {sound, saveFile_, adverts_, links, modules_, application}, settings_.shell,
             levels::builtInLevels(), options.seed) {
    stage_.root().addChild(adverts_.root());  // Last, so that adverts lie above the shell.
}

void Game::backKey() {
    adverts_.closeFullScreen();
    shell_.handleKeys();
}

}  // namespace app
