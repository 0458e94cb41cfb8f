#include "shell/level_select.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <utility>

#include "display/stage.h"
#include "shell/links.h"

namespace shell {
namespace {

using namespace std::chrono_literals;
using display::Clip;
using display::Pointer;

constexpr int levelsPerPage = 4;
constexpr int openFrame = 2;

/// The strip's x on each page. The last one holds the closing card.
constexpr std::array<double, 6> stops{60, -1000, -2000, -3000, -4000, -5000};
constexpr int lastPage = stops.size() - 1;

// The arrows are named for the way the strip moves, not for the levels that come into view.
constexpr std::string_view toLowerLevels = "nextlevel";
constexpr std::string_view toHigherLevels = "prevlevel";

display::Point stopOf(int page) {
    return {stops.at(page), -24.9};
}

}  // namespace

LevelSelect::LevelSelect(Clip& root, const Settings& settings, OnSelected onSelected)
    : root_(root), settings_(settings), onSelected_(std::move(onSelected)) {}

void LevelSelect::enter(int lev, int selectCnt) {
    page_ = (lev - 1) / levelsPerPage;
    strip().setPosition(stopOf(page_));
    showArrows();
    addPictures();
    root_.child(toLowerLevels).on(Pointer::Press, "nextfunction", [this](Clip&) { turnPage(-1); });
    root_.child(toHigherLevels).on(Pointer::Press, "prevlevelfun", [this](Clip&) { turnPage(1); });
    for (int level = 1; level <= levelCount; ++level) setUpButton(level, level <= selectCnt);
}

Clip& LevelSelect::buttonOf(int level) const {
    return strip().child("levl" + std::to_string(level));
}

void LevelSelect::setUpButton(int level, bool open) {
    Clip& button = buttonOf(level);
    if (level >= firstModuleLevel && !settings_.modules.contains(level)) button.setAlpha(dimmed);
    if (!open) return;
    button.gotoAndStop(openFrame);
    button.on(Pointer::Press, "levelSelected", [this, level](Clip&) { onSelected_(level); });
}

void LevelSelect::turnPage(int step) {
    const bool moving = strip().position() != stopOf(page_);
    if (moving) return;
    page_ = std::clamp(page_ + step, 0, lastPage);
    showArrows();
    addPictures();
    root_.scene().tween(strip(), {.position = stopOf(page_), .duration = 1s});
}

void LevelSelect::showArrows() {
    root_.child(toLowerLevels).setVisible(page_ > 0);
    root_.child(toHigherLevels).setVisible(page_ < lastPage);
}

// A picture is a whole room, so its files are read only when its page comes into view.
void LevelSelect::addPictures() {
    display::Art& art = root_.scene().stage().art();
    const int first = page_ * levelsPerPage + 1;
    for (int level = first; level < std::min(first + levelsPerPage, firstModuleLevel); ++level) {
        Clip& window = buttonOf(level).child("picture");
        if (!window.layers().empty()) continue;
        window.addChild(art.symbol("shell/pictures.svg#level" + std::to_string(level)), "");
    }
}

}  // namespace shell
