#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "display/clip.h"
#include "levels/common/plan.h"

namespace levels {

/// The inventory strip: the slots, one icon for each item, and the arrows that page through them.
class Strip {
public:
    static constexpr int pageSize = 5;

    /// Builds the strip, empty, on top of the level's clip.
    Strip(Clip& level, const Plan& plan, const std::function<void(Item)>& onIconPress);
    Strip(const Strip&) = delete;
    Strip& operator=(const Strip&) = delete;

    /// Every item of the level, held or not.
    [[nodiscard]] const std::vector<Item>& items() const { return plan_.items; }
    /// The items that have a slot, in the order of the slots.
    [[nodiscard]] std::vector<Item> held() const;
    [[nodiscard]] bool holds(Item item) const;
    [[nodiscard]] bool full() const { return !holds(Item{}); }
    [[nodiscard]] int page() const { return page_; }
    /// The page of the item's slot, if it has one.
    [[nodiscard]] std::optional<int> pageOf(Item item) const;
    [[nodiscard]] Clip& icon(Item item) const { return *icons_.at(item); }
    /// How the slots and the icons disagree, if they do.
    [[nodiscard]] std::optional<std::string> problem() const;

    /// Puts the item into the first free slot. Does nothing if it is held or the strip is full.
    void add(Item item);
    /// Frees the item's slot, if it has one, and leaves the gap.
    void release(Item item);
    /// Closes the first gap. A gap stops when it meets another, so one of two outlasts the call.
    void compact();
    /// The icon of an item without a slot stays hidden.
    void showIcon(Item item, bool shown);
    /// Writes the number on the item's icon, whose art has a text child named `txt` for it.
    void showCount(Item item, int count);
    /// Takes the strip and its arrows off the screen for good, as the level ends.
    void hide();

    /// Moves the selection glow to the item's icon and slot.
    void glow(Item item);
    void clearGlows();

private:
    struct Slot {
        Clip* clip;
        Item item;  // Item{} while the slot is free.
    };
    struct Arrow {
        Clip* button;
        Clip* blocker;
    };

    Arrow addArrow(Clip& level, int direction);
    void turnPage(int direction);
    void layOut(double dimmed);

    const Plan& plan_;
    const Variant::Strip& style_;
    Clip& board_;
    std::vector<Slot> slots_;
    std::map<Item, Clip*> icons_;
    Arrow previous_{};
    Arrow next_{};
    int page_ = 0;
};

}  // namespace levels
