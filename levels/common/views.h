#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/common/plan.h"

namespace levels {

/// Moving through a level: its views, the way back, the back button and the room arrows.
class Views {
public:
    /// Builds the buttons on top of the level's clip.
    explicit Views(Level& level);
    Views(const Views&) = delete;
    Views& operator=(const Views&) = delete;

    /// Enters the view, even if it is the one on screen.
    void show(std::string_view label);
    /// Counts the entries, so that a delay can tell whether the player has moved. 0 before the
    /// first.
    [[nodiscard]] int visit() const { return visit_; }

    void hideBack() { back_.setVisible(false); }
    void restoreBack() { back_.setVisible(inCloseUp_); }

    /// Runs something that began before this visit, and then applies the poses that it made true.
    void catchUpWith(const std::function<void()>& lateAction);

private:
    struct Arrow {
        Clip* button;
        const RoomArrow* shown = nullptr;  ///< The way that a press takes.
    };

    Arrow addArrow(RoomArrow::Side side);
    void goBack();
    void arrangeButtons(const View& view);

    Level& level_;
    Clip& back_;
    std::map<RoomArrow::Side, Arrow> arrows_;
    const View* current_ = nullptr;
    std::vector<std::string> backStack_;
    bool inCloseUp_ = false;
    int visit_ = 0;
};

}  // namespace levels
