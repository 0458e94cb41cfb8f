#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/clip.h"
#include "levels/common/flags.h"
#include "levels/common/script.h"

namespace levels {

/// The ways in which the levels' shared machinery differs from one group of levels to the next.
struct Variant {
    /// Instance names, and the prefixes of numbered ones.
    struct Names {
        std::string strip;
        std::string slot = "pos";
        std::string icon;
        std::string pickUp;
        std::string_view takenFlags;
        std::string backButton = "back_btn";
        std::string panelCover = "panel_stop_mc";
        std::string busyCover = "stop_mc";
        std::string nextBlocker = "next_hit";
        std::string prevBlocker = "prev_hit";
        std::string leftArrow = "prev_btn";
        std::string rightArrow = "next_btn";
    };

    /// What each entry of the first room does. The first pass of a play also starts the timer.
    struct Start {
        std::vector<Duration> passes{0ms};  ///< When the passes run; at 0 within the entry itself.
        bool hidesPanelCover = false;
        bool hidesOptionsCover = false;
    };

    struct Navigation {
        Pointer backEvent = Pointer::Press;
        Duration backDelay{};
        bool arrowsStayInCloseUps = false;
    };

    struct Strip {
        int capacity = 15;
        int lastPage = 2;  ///< Pages count from 0.
        /// Whether an arrow is dimmed and blocked while it leads to nothing.
        bool disablesArrows = false;
        double dimmedAtFirst = 0.58;
        double dimmed = 0.58;
        display::Glow iconGlow{.blurX = 5, .blurY = 5, .strength = 4, .quality = 4};
        display::Glow slotGlow{.blurX = 7, .blurY = 7, .strength = 5, .quality = 5};
    };

    struct Use {
        Pointer event = Pointer::Press;
        bool missKeepsSelection = false;
        /// If set, the prefix of flags that tell the selection: an ordinary item's flag holds while
        /// it is selected, an examinable item's from the first opening of its panel.
        std::string_view selectionFlags;
    };

    struct Panels {
        enum class Motion { Appear, Slide, Grow };

        Motion motion = Motion::Appear;
        display::Point open;
        display::Point closed;
        Pointer closeEvent = Pointer::Click;
        Flag openFlag;  ///< Holds while a panel is open.
        bool hideIcon = true;
        bool keepSelection = false;
        /// Whether a second panel may open over the first, and a selection lifts the cover.
        bool stack = false;
    };

    Names names;
    Start start;
    Navigation navigation;
    Strip strip;
    Use use;
    Panels panels;
};

namespace variants {

Variant level1();
Variant level2();
Variant level3();
Variant levels4to7();
Variant levels8and9();
Variant level10();

}  // namespace variants

}  // namespace levels
