/*
 * Plays one level by turning a Plan into clips, timers and flags. The constructor declares the
 * flags, builds the scene with the frame scripts of the plan's parts, and lays the covers, strip
 * and panels over it; begin() then shows the first view. A selected item is held in `selection_`
 * until useSelectionOn() looks for a rule that fits the target, or until something else ends the
 * selection. Frame scripts and delayed scripts go through run(), which hands them to `views_` if
 * the player has left the view they belong to.
 */
#include "levels/common/level.h"

#include <algorithm>

#include "levels/common/hud.h"

namespace levels {
namespace {

// Selection flags are declared for ids 1 to 20. Selecting item 21 would report an unknown flag
// unless the plan declares that name itself.
constexpr int selectionFlagCount = 20;

Flags declareFlags(const Plan& plan, display::Stage& stage) {
    // The callback holds the stage by reference, so the stage must outlive the flags.
    Flags flags([&stage](const std::string& name) { stage.reportDefect("no flag " + name); });
    const Variant& variant = plan.variant;
    for (const FlagBank& bank : plan.flags) flags.declare(bank);
    for (const Item item : plan.items) flags.declare(Flag{variant.names.takenFlags, item.id});
    for (const Panel& panel : plan.panels) flags.declare(panel.openFlag);
    flags.declare(variant.panels.openFlag);
    flags.declare(FlagBank{variant.use.selectionFlags, selectionFlagCount});
    return flags;
}

/// The clip with all that encloses it, so that a late script can still reach its parent.
std::vector<std::shared_ptr<Clip>> withAncestors(Clip& clip) {
    std::vector<std::shared_ptr<Clip>> chain;
    for (Clip* link = &clip; link && &link->scene() == &clip.scene(); link = link->parent()) {
        chain.push_back(link->shared_from_this());
    }
    return chain;
}

}  // namespace

// Member order matters here: `flags_` is made from `plan_` after the parameter has been moved into
// it. The frame scripts keep `this` and references into `plan_.parts`, so both must stay in place
// while the scene lives.
Level::Level(shell::LevelHost& host, Plan plan)
    : host_(host),
      plan_(std::move(plan)),
      flags_(declareFlags(plan_, host.stage())),
      scene_(host.stage(), host.stage().art().symbol(plan_.art + "/views.svg#views"),
             partClasses()),
      views_(*this),
      panelCover_(addHud(clip(), "panel-cover", variant().names.panelCover)),
      strip_(clip(), plan_, [this](Item item) { select(item); }),
      panels_(*this, panelCover_) {
    addHud(clip(), "busy-cover", variant().names.busyCover).setVisible(false);
}

void Level::begin() {
    // The plan needs at least one view, because front() of an empty vector is undefined.
    views_.show(plan_.views.front().label);
}

// ----- Start and exit

void Level::enterFirstRoom() {
    // A pass with delay 0 runs at once instead of waiting for a timer. Later passes lift the
    // covers again, but `started_` leaves the timer and `onStart` to the first.
    for (const Duration delay : variant().start.passes) {
        if (delay == 0ms) {
            startPass();
        } else {
            scene_.after(delay, [this] { startPass(); });
        }
    }
}

void Level::startPass() {
    setBusy(false);
    if (variant().start.hidesPanelCover) panels_.hideCover();
    if (variant().start.hidesOptionsCover) host_.coverOptions(false);
    if (std::exchange(started_, true)) return;
    host_.startTimer(plan_.number);
    plan_.onStart(cue());
}

void Level::escape() {
    // A second call ends here, so a play is scored once.
    if (std::exchange(escaped_, true)) return;
    host_.hideOptions();
    if (plan_.savesBeforeScoring) host_.incFunc();
    host_.scoreFunc(plan_.number);
    host_.incFunc();
    scene_.after(300ms, [this] { host_.showEscapePage(); });
}

// ----- Items

bool Level::taken(Item item) const {
    return flags_.isSet(Flag{variant().names.takenFlags, item.id});
}

void Level::pickUp(Item item, Clip& pickUpClip) {
    if (taken(item)) return pickUpClip.setVisible(false);

    const auto found = std::ranges::find(plan_.containers, item, &Container::content);
    const Container container = found == plan_.containers.end() ? Container{} : *found;
    const auto held = [this](Item emptied) { return strip_.holds(emptied); };
    // A full strip refuses the item unless it holds something that this pick-up empties, whose
    // slot then comes free. An item without a container entry has no `empties`, so none_of is true
    // and a full strip refuses it.
    if (strip_.full() && std::ranges::none_of(container.empties, held)) return;

    pickUpClip.setVisible(false);
    flags_.set(Flag{variant().names.takenFlags, item.id});
    // The emptied items must leave, and the strip close up, before the new item is added;
    // otherwise a strip that was full would still have no slot for it.
    for (const Item emptied : container.empties) strip_.release(emptied);
    flags_.set(container.sets);
    strip_.compact();
    plan_.onPickUp(cue());
    strip_.add(item);
}

void Level::consume(Item item) {
    if (!strip_.holds(item)) return;
    // Deselecting before the release keeps `selection_` from naming an item that has left the
    // strip.
    if (selection_ == item) deselect();
    strip_.release(item);
    strip_.compact();
}

void Level::select(Item item) {
    // A press on something inside an icon reaches the icon next, and may have used it up.
    if (!strip_.holds(item)) return;
    deselect();
    selection_ = item;
    strip_.glow(item);
    if (variant().panels.stack) panels_.hideCover();
    const Panel* panel = panels_.of(item);
    // An item without a panel is marked at once, and one with a panel only if open() returns true.
    if (!panel || panels_.open(*panel)) markSelected(item, true);
}

void Level::deselect() {
    // The selection flag of an item with a panel is left as it stands; only `selection_` is
    // cleared for it.
    if (selection_ && !panels_.of(*selection_)) markSelected(*selection_, false);
    selection_.reset();
}

void Level::markSelected(Item item, bool selected) {
    flags_.set(Flag{variant().use.selectionFlags, item.id}, selected);
}

void Level::useSelectionOn(const Clip& target) {
    if (!selection_) return;
    // The dots make a target match whole names at the end of the path: "hit" fits ".drawer.hit"
    // but not ".drawer.bighit".
    const std::string path = '.' + target.path();
    // The first rule that fits wins, so in the plan a narrow rule has to stand before a general
    // one for the same item.
    const auto rule = std::ranges::find_if(plan_.rules, [&](const Rule& r) {
        return r.item == selection_ && (r.target.empty() || path.ends_with('.' + r.target)) &&
               (r.view.empty() || r.view == view()) && r.needs(cue());
    });
    const bool missed = rule == plan_.rules.end();
    if (missed && variant().use.missKeepsSelection) return;
    // The selection ends before the rule acts, so the rule's script may select something else
    // without having it undone here.
    deselect();
    strip_.clearGlows();
    if (missed) return;

    flags_.set(rule->sets);
    if (rule->spend == Rule::Spend::Consume) consume(rule->item);
    strip_.showIcon(rule->item, false);
    rule->then(cue());
}

// ----- Scripts

display::ClipClasses Level::partClasses() {
    display::ClipClasses classes;
    for (const Part& part : plan_.parts) {
        classes[part.symbol] = [this, &part](Clip& built) {
            // `home` is the view in which the clip was built. It is stored now because view() may
            // name another one by the time a frame script runs off stage.
            built.setFrameScript([this, &part, home = std::string(view())](Clip& self, int frame) {
                const auto script = part.frames.find(frame);
                if (script != part.frames.end())
                    run(script->second, self, self.onStage() ? "" : home);
            });
        };
    }
    return classes;
}

void Level::run(const Script& script, Clip& self, const std::string& leftView) {
    const Cue cue{*this, self, leftView};
    // An empty `leftView` means that the player is still where the script belongs, so it runs
    // directly.
    if (leftView.empty()) return script(cue);
    views_.catchUpWith([&] { script(cue); });
}

void Level::after(Duration delay, const Cue& cue, Script script) {
    // A cue that is already late passes on its own view, so a chain of delays stays tied to the
    // view where it began and not to the one now on screen.
    const bool late = !cue.leftView.empty();
    const std::string home = late ? cue.leftView : std::string(view());
    const auto action = [this, late, home, visit = views_.visit(), chain = withAncestors(cue.self),
                         script = std::move(script)] {
        Clip& self = *chain.front();
        // The level's own clip stays through changes of view, so for it leaving shows as a changed
        // visit, or as a cue that was late already. Any other clip has been left when it is off
        // the stage.
        const bool left = &self == &clip() ? late || views_.visit() != visit : !self.onStage();
        run(script, self, left ? home : "");
    };
    // A waiting action holds its clip through `chain`, so an expired entry has no pending action
    // left to cancel and can be dropped.
    std::erase_if(delays_, [](const auto& entry) { return entry.first.expired(); });
    delays_.emplace_back(cue.self.weak_from_this(), scene_.after(delay, action));
}

void Level::cancelDelays(const Clip& owner) {
    // An entry stays in the list after its delay has run, for as long as its clip lives, so the
    // ids cancelled here can include finished ones.
    for (const auto& [clip, delay] : delays_) {
        if (clip.lock().get() == &owner) scene_.cancel(delay);
    }
}

void Level::setBusy(bool busy) {
    // The panels' first scripts run before the cover, which lies above them, is built.
    if (Clip* cover = clip().find(variant().names.busyCover)) cover->setVisible(busy);
}

bool Level::isLasting(std::string_view path) const {
    // The first name in the path decides: "drawer.hit" is looked up as "drawer". An empty path
    // means the level itself, which counts as lasting.
    const std::string_view name = path.substr(0, path.find('.'));
    return name.empty() || std::ranges::any_of(clip().layers(), [&](const Clip::Layer& layer) {
               return !layer.placement && layer.child->name() == name;
           });
}

}  // namespace levels
