#pragma once

#include <functional>

#include "display/clip.h"
#include "shell/settings.h"

namespace shell {

/// The level-select screen: a strip of level buttons, four to a page, that two arrows slide along.
class LevelSelect {
public:
    using OnSelected = std::function<void(int level)>;

    LevelSelect(display::Clip& root, const Settings& settings, OnSelected onSelected);

    /// Sets the screen up on the page of level `lev`, with levels 1 to `selectCnt` open.
    void enter(int lev, int selectCnt);

private:
    [[nodiscard]] display::Clip& strip() const { return root_.child("coml.comlevel"); }
    [[nodiscard]] display::Clip& buttonOf(int level) const;
    void setUpButton(int level, bool open);
    void turnPage(int step);
    void showArrows();
    void addPictures();

    display::Clip& root_;
    const Settings& settings_;
    OnSelected onSelected_;
    int page_ = 0;  // Where the strip stands or is heading, from 0.
};

}  // namespace shell
