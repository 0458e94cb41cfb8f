/*
 * Keeps the held items in a fixed row of slots and places each icon by its slot's index and the
 * current page. The slots are the record of what is held: adding and compacting change them and
 * then call layOut to move the icons, while releasing only empties the slot and hides the icon.
 * Item{} marks a free slot, so the same search finds items and gaps. The plan is kept by reference
 * and must outlive the strip.
 */
#include "levels/common/strip.h"

#include <algorithm>

#include "levels/common/hud.h"

namespace levels {
namespace {

using display::Point;

constexpr Point stripPosition{1150, 0};
constexpr Point previousArrowPosition{1216, 110};
constexpr Point nextArrowPosition{1216, 683};
constexpr Point parkingPosition{0.45, -428.6};
constexpr double iconScale = 0.9;
constexpr const char* countLabel = "txt";

/// Where a slot stands, by its place from the top of the page. Later pages lie below the stage.
Point slotPosition(int place) {
    // Slots of earlier pages have a negative place and all share one parking position.
    if (place < 0) return parkingPosition;
    // Place 0 stands at y 149 and place 4 at 557. The larger base then makes place 5 jump to 810
    // instead of 659.
    return {22, (place < Strip::pageSize ? 149.0 : 300.0) + 102.0 * place};
}

}  // namespace

// Every item gets its icon here, hidden until it is held, so later calls only show and move icons.
// An item outside the plan has none, and icon() throws for it.
Strip::Strip(Clip& level, const Plan& plan, const std::function<void(Item)>& onIconPress)
    : plan_(plan),
      style_(plan.variant.strip),
      board_(addHud(level, "strip", plan.variant.names.strip, stripPosition)) {
    const Variant::Names& names = plan.variant.names;
    for (const Path& name : numbered(names.slot, style_.capacity)) {
        slots_.push_back({&addHud(board_, "slot", name), {}});
    }
    for (const Item item : plan.items) {
        const std::string name = names.icon + std::to_string(item.id);
        Clip& icon = board_.addChild(
            level.scene().stage().art().symbol(plan.art + "/icons.svg#" + name), name);
        icon.addChildBehind(hudSymbol(icon, "icon-pad"), "");
        icon.setScaleX(iconScale);
        icon.setScaleY(iconScale);
        icon.setVisible(false);
        icon.on(Pointer::Press, "select", [onIconPress, item](Clip&) { onIconPress(item); });
        icons_.emplace(item, &icon);
    }
    previous_ = addArrow(level, -1);
    next_ = addArrow(level, +1);
    // Must come last, since layOut uses the slots, the icons and both arrows.
    layOut(style_.dimmedAtFirst);
}

Strip::Arrow Strip::addArrow(Clip& level, int direction) {
    const Variant::Names& names = plan_.variant.names;
    const bool next = direction > 0;
    const Point position = next ? nextArrowPosition : previousArrowPosition;
    Clip& button =
        addHud(level, next ? "strip-down" : "strip-up", next ? "next_inv" : "prev_inv", position);
    // The handler keeps this strip's address, which is one reason the strip must not be copied.
    button.on(Pointer::Press, "page", [this, direction](Clip&) { turnPage(direction); });
    return {&button,
            &addHud(level, "arrow-pad", next ? names.nextBlocker : names.prevBlocker, position)};
}

std::vector<Item> Strip::held() const {
    std::vector<Item> items;
    for (const Slot& slot : slots_) {
        if (slot.item != Item{}) items.push_back(slot.item);
    }
    return items;
}

bool Strip::holds(Item item) const {
    // Asking for Item{} finds a free slot, which is how full() works.
    return std::ranges::find(slots_, item, &Slot::item) != slots_.end();
}

std::optional<int> Strip::pageOf(Item item) const {
    const auto slot = std::ranges::find(slots_, item, &Slot::item);
    if (slot == slots_.end()) return std::nullopt;
    // Slot index 7 gives 7 / 5 = page 1, whichever page is on screen.
    return static_cast<int>(slot - slots_.begin()) / pageSize;
}

// A held item whose icon is hidden is no problem. Positions can be compared exactly because layOut
// copies them from the slot.
std::optional<std::string> Strip::problem() const {
    for (const auto& [item, icon] : icons_) {
        const auto count = std::ranges::count(slots_, item, &Slot::item);
        if (count > 1) return icon->name() + " has two slots";
        if (count == 0 && icon->visible()) return icon->name() + " is shown without a slot";
        if (count == 1 &&
            icon->position() != std::ranges::find(slots_, item, &Slot::item)->clip->position()) {
            return icon->name() + " is not on its slot";
        }
    }
    return std::nullopt;
}

void Strip::add(Item item) {
    if (holds(item) || full()) return;
    // The slot must be filled before showIcon, which keeps the icon of an unheld item hidden. The
    // page does not turn to the new item.
    std::ranges::find(slots_, Item{}, &Slot::item)->item = item;
    showIcon(item, true);
    layOut(style_.dimmed);
}

void Strip::release(Item item) {
    const auto slot = std::ranges::find(slots_, item, &Slot::item);
    if (slot == slots_.end()) return;
    slot->item = {};
    slot->clip->setGlow({});
    showIcon(item, false);
}

void Strip::compact() {
    auto gap = std::ranges::find(slots_, Item{}, &Slot::item);
    // The gap moves down one slot at a time: A, free, B, C becomes A, B, C, free. The distance
    // test keeps gap[1] within the slots, also when the strip is full and gap is the end.
    for (; slots_.end() - gap > 1 && gap[1].item != Item{}; ++gap) {
        std::swap(gap[0].item, gap[1].item);
        // A slot's glow belongs to its item and moves up with it. The icon carries its own glow
        // along.
        gap[0].clip->setGlow(gap[1].clip->glow());
        gap[1].clip->setGlow({});
    }
    layOut(style_.dimmed);
}

void Strip::showIcon(Item item, bool shown) {
    icon(item).setVisible(shown && holds(item));
}

void Strip::showCount(Item item, int count) {
    icon(item).child(countLabel).setText(std::to_string(count));
}

void Strip::hide() {
    board_.setVisible(false);
    for (const Arrow& arrow : {previous_, next_}) {
        arrow.button->setVisible(false);
        arrow.blocker->setVisible(false);
    }
}

void Strip::glow(Item item) {
    // Clearing first leaves one selection at most. An item without a slot still gets its icon
    // glow.
    clearGlows();
    icon(item).setGlow(style_.iconGlow);
    for (const Slot& slot : slots_) {
        if (slot.item == item) slot.clip->setGlow(style_.slotGlow);
    }
}

void Strip::clearGlows() {
    for (const Slot& slot : slots_) slot.clip->setGlow({});
    for (const auto& [item, icon] : icons_) icon->setGlow({});
}

void Strip::turnPage(int direction) {
    page_ = std::clamp(page_ + direction, 0, style_.lastPage);
    // The two dim levels differ only in some variants. With 0.5 and 0.58 at first, paging forward
    // to page 1 dims to 0.5, and on to page 2 to 0.58.
    layOut(direction > 0 && page_ >= 2 ? style_.dimmedAtFirst : style_.dimmed);
}

void Strip::layOut(double dimmed) {
    // On page 1 the count starts at -5, so slots 0 to 4 are parked and slot 5 takes the top place.
    int place = -page_ * pageSize;
    bool moreBelow = false;
    for (const Slot& slot : slots_) {
        slot.clip->setPosition(slotPosition(place));
        if (slot.item != Item{}) {
            icon(slot.item).setPosition(slot.clip->position());
            moreBelow = moreBelow || place >= pageSize;
        }
        ++place;
    }

    const auto enable = [&](const Arrow& arrow, bool leadsOn) {
        const bool enabled = leadsOn || !style_.disablesArrows;
        arrow.button->setAlpha(enabled ? 1 : dimmed);
        // Tying the blocker to the button keeps it hidden if the strip is laid out again after
        // hide().
        arrow.blocker->setVisible(!enabled && arrow.button->visible());
    };
    enable(previous_, page_ > 0);
    // Free slots further down do not count: the next arrow needs a held item below this page.
    enable(next_, moreBelow && page_ < style_.lastPage);
}

}  // namespace levels
