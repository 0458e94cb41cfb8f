#pragma once

#include <string>
#include <string_view>

#include "display/clip.h"
#include "display/stage.h"

namespace levels {

/// The symbol with that id in the art that all levels share.
inline const display::Symbol& hudSymbol(const display::Clip& clip, std::string_view id) {
    return clip.scene().stage().art().symbol("kit/hud.svg#" + std::string(id));
}

/// Puts a shared symbol on top of `parent`.
inline display::Clip& addHud(display::Clip& parent, std::string_view id, std::string name,
                             display::Point position = {}) {
    display::Clip& added = parent.addChild(hudSymbol(parent, id), std::move(name));
    added.setPosition(position);
    return added;
}

}  // namespace levels
