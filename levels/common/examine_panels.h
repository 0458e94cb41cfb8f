#pragma once

#include <map>

#include "levels/common/plan.h"

namespace levels {

/// A level's examine panels and the cover behind them. The panels are built once, so whatever is
/// done inside one stays done for the whole play.
class ExaminePanels {
public:
    /// Builds the panels, closed, on top of the level's clip.
    ExaminePanels(Level& level, Clip& cover);
    ExaminePanels(const ExaminePanels&) = delete;
    ExaminePanels& operator=(const ExaminePanels&) = delete;

    /// The item's panel, or null if it has none.
    [[nodiscard]] const Panel* of(Item item) const;
    /// A panel counts as open until its close is over.
    [[nodiscard]] bool anyOpen() const { return !open_.empty(); }

    /// Opens the panel, unless another is in the way. Says whether it did.
    bool open(const Panel& panel);
    void hideCover() { cover_.setVisible(false); }

private:
    enum class State { Open, Closing };

    void bringIn(Clip& clip);
    void close(const Panel& panel);
    void finishClosing(const Panel& panel);

    Level& level_;
    const Variant::Panels& style_;
    Clip& cover_;
    std::map<const Panel*, State> open_;
};

}  // namespace levels
