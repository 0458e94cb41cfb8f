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

// Added here rather than placed by the art, so that no level's files are read at start-up.
void addPicture(Clip& button, int level) {
    display::Art& art = button.scene().stage().art();
    const std::string picture = "shell/pictures.svg#level" + std::to_string(level);
    button.child("picture").addChild(art.symbol(picture), "");
}

}  // namespace

LevelSelect::LevelSelect(Clip& root, const Settings& settings, OnSelected onSelected)
    : root_(root), settings_(settings), onSelected_(std::move(onSelected)) {}

void LevelSelect::enter(int lev, int selectCnt) {
    page_ = (lev - 1) / levelsPerPage;
    strip().setPosition(stopOf(page_));
    showArrows();
    root_.child(toLowerLevels).on(Pointer::Press, "nextfunction", [this](Clip&) { turnPage(-1); });
    root_.child(toHigherLevels).on(Pointer::Press, "prevlevelfun", [this](Clip&) { turnPage(1); });
    for (int level = 1; level <= levelCount; ++level) setUpButton(level, level <= selectCnt);
}

void LevelSelect::setUpButton(int level, bool open) {
    Clip& button = strip().child("levl" + std::to_string(level));
    if (level < firstModuleLevel) {
        addPicture(button, level);
    } else if (!settings_.modules.contains(level)) {
        button.setAlpha(dimmed);
    }
    if (!open) return;
    button.gotoAndStop(openFrame);
    button.on(Pointer::Press, "levelSelected", [this, level](Clip&) { onSelected_(level); });
}

void LevelSelect::turnPage(int step) {
    const bool moving = strip().position() != stopOf(page_);
    if (moving) return;
    page_ = std::clamp(page_ + step, 0, lastPage);
    showArrows();
    root_.scene().tween(strip(), {.position = stopOf(page_), .duration = 1s});
}

void LevelSelect::showArrows() {
    root_.child(toLowerLevels).setVisible(page_ > 0);
    root_.child(toHigherLevels).setVisible(page_ < lastPage);
}

}  // namespace shell
