/*
 * Builds the closures that a level's tables are made of. A call here mostly just captures its
 * arguments; the work happens when the Script or Condition is later called with a Cue, which
 * supplies the level and the clip where paths start. Clip actions such as showFrame go through
 * withClip, which skips a path that leads to no clip. Larger words such as once, link and
 * opensOnPress are put together from the smaller ones.
 */
#include "levels/common/actions.h"

#include <algorithm>

#include "levels/common/level.h"

namespace levels {
namespace {

/// Does something to the clip at a path, if the script can still reach it.
Script withClip(Path path, std::function<void(const Cue&, Clip&)> act) {
    // The path is looked up on every run, not when the script is built, so the clip may come, go
    // or be replaced in between.
    return [path = std::move(path), act = std::move(act)](const Cue& cue) {
        if (Clip* clip = cue.at(path)) act(cue, *clip);
    };
}

// Finds a pick-up clip by its name, the variant's prefix and the item's id, below the holder. With
// the prefix "item", id 3 in the holder "box" is looked up as "box.item3". A holder that ends with
// itsParent is joined by a slash instead, and an empty one adds nothing. The result may be null.
Clip* pickUpClip(const Cue& cue, const Path& holder, Item item) {
    const std::string name = cue.level.variant().names.pickUp + std::to_string(item.id);
    if (holder.empty()) return cue.at(name);
    return cue.at(holder + (holder.ends_with(itsParent) ? '/' : '.') + name);
}

// Calls make for every item before it returns, so the callers' lambdas may capture their arguments
// by reference.
Script forEach(const std::vector<Item>& items, const std::function<Script(Item)>& make) {
    std::vector<Script> steps(items.size());
    std::ranges::transform(items, steps.begin(), make);
    return steps;
}

}  // namespace

// ----- Conditions

Condition never() {
    // An empty Condition holds, so its negation never does.
    return !Condition();
}

Condition allOf(const std::vector<Flag>& flags) {
    // Starts from a condition that holds, so an empty list gives one that holds as well.
    Condition all;
    for (const Flag flag : flags) all = all && flag;
    return all;
}

Condition taken(Item item) {
    return [item](const Cue& cue) { return cue.level.taken(item); };
}

Condition allTaken(const std::vector<Item>& items) {
    Condition all;
    for (const Item item : items) all = all && taken(item);
    return all;
}

Condition inView(std::string label) {
    return [label = std::move(label)](const Cue& cue) { return cue.level.view() == label; };
}

Condition onFrame(Path clip, int frame) {
    return [path = std::move(clip), frame](const Cue& cue) {
        const Clip* found = cue.at(path);
        // A clip that cannot be reached counts as not being on the frame.
        return found && found->currentFrame() == frame;
    };
}

Condition onFrames(const Paths& clips, const std::vector<int>& frames) {
    Condition all;
    // The frames set the length: clips must have at least as many entries, and any beyond that are
    // not asked about.
    for (std::size_t i = 0; i < frames.size(); ++i) all = all && onFrame(clips.at(i), frames[i]);
    return all;
}

// ----- Flags and flow

Script set(Flag flag) {
    return set(std::vector{flag});
}

Script set(std::vector<Flag> flags) {
    return [flags = std::move(flags)](const Cue& cue) {
        for (const Flag flag : flags) cue.level.flags().set(flag);
    };
}

Script clear(Flag flag) {
    return [flag](const Cue& cue) { cue.level.flags().set(flag, false); };
}

Script when(Condition condition, Script then, Script otherwise) {
    // The condition is asked at each run, and just one branch runs. An empty otherwise does
    // nothing.
    return [condition = std::move(condition), then = std::move(then),
            otherwise = std::move(otherwise)](const Cue& cue) {
        (condition(cue) ? then : otherwise)(cue);
    };
}

Script once(Flag done, Condition condition, Script then) {
    // The flag is set before the script runs, so anything the script sets off already finds it set
    // and cannot start the script a second time.
    return when(!done && std::move(condition), {set(done), std::move(then)});
}

Script after(Duration delay, Script then) {
    return [delay, then = std::move(then)](const Cue& cue) { cue.level.after(delay, cue, then); };
}

Script afterIfStill(Duration delay, Script then) {
    // Asked when the delay ends, not when it starts. leftView is empty as long as the view has not
    // been left.
    const auto onTime = [](const Cue& cue) { return cue.leftView.empty(); };
    return after(delay, when(onTime, std::move(then)));
}

Script step(Duration delay, int frame) {
    // The path is resolved against the cue's clip, so the clip that moves is the one whose script
    // started the delay.
    return after(delay, showFrame(itself, frame));
}

Script cancelSteps(Path clip) {
    return withClip(std::move(clip), [](const Cue& cue, Clip& c) { cue.level.cancelDelays(c); });
}

// ----- Clips

Script showFrame(Path clip, int frame) {
    return withClip(std::move(clip), [frame](const Cue&, Clip& c) { c.gotoAndStop(frame); });
}

Script showFrames(const Paths& clips, const std::vector<int>& frames) {
    std::vector<Script> steps(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) steps[i] = showFrame(clips.at(i), frames[i]);
    return steps;
}

Script shuffleFrames(Paths clips) {
    return [clips = std::move(clips)](const Cue& cue) {
        const int count = static_cast<int>(clips.size());
        // The numbers are drawn at each run, one for each clip. With three clips, a draw of 2, 3,
        // 1 sends the first to frame 2, the second to frame 3 and the third to frame 1.
        showFrames(clips, cue.level.host().random().generateRandom(1, count))(cue);
    };
}

Script playFrom(Path clip, int frame) {
    return withClip(std::move(clip), [frame](const Cue&, Clip& c) { c.gotoAndPlay(frame); });
}

Script show(Path clip) {
    // The empty condition holds, so the clip is made visible; hide passes never() for the
    // opposite.
    return showIf(std::move(clip), {});
}

Script hide(Path clip) {
    return showIf(std::move(clip), never());
}

Script showIf(Path clip, Condition condition) {
    return withClip(std::move(clip), [condition = std::move(condition)](const Cue& cue, Clip& c) {
        c.setVisible(condition(cue));
    });
}

Script setAlpha(Path clip, double alpha) {
    return withClip(std::move(clip), [alpha](const Cue&, Clip& c) { c.setAlpha(alpha); });
}

// ----- Controls

Script on(Pointer event, Path control, Script then) {
    return withClip(std::move(control), [event, then = std::move(then)](const Cue& cue, Clip& c) {
        // Press and click scripts have names of their own, so a control can carry one of each.
        // Taking the old one off first lets the script run again, as when a frame is shown anew,
        // without adding a second handler.
        const char* name = event == Pointer::Press ? "press script" : "click script";
        c.off(name);
        // Held weakly: the script's clip usually owns the control, and so this handler.
        c.on(event, name, [&level = cue.level, owner = cue.self.weak_from_this(), then](Clip&) {
            // If the script's clip is gone, the press does nothing. Otherwise self keeps the clip
            // alive until the script ends, even if the script removes it.
            if (const auto self = owner.lock()) then({level, *self});
        });
    });
}

Script onPress(Path control, Script then) {
    return on(Pointer::Press, std::move(control), std::move(then));
}

Script onClick(Path control, Script then) {
    return on(Pointer::Click, std::move(control), std::move(then));
}

Script leadsTo(Path button, int frame, Flag sets) {
    // The flag is set before the frame is shown, because showing the frame runs its script, which
    // may ask for the flag.
    return onPress(std::move(button), {set(sets), showFrame(itself, frame)});
}

Script opensOnPress(const Path& clip, Flag open, int frame) {
    // The handler stays on the clip after the first press, but the flag then keeps it from doing
    // anything. The empty condition adds no further demand.
    return onPress(clip, once(open, {}, showFrame(clip, frame)));
}

Script opensOnPress(Path control, Path clip, Flag open) {
    return onPress(std::move(control), once(open, {}, showFrame(std::move(clip), 2)));
}

Script disarm(Path control) {
    return withClip(std::move(control), [](const Cue&, Clip& c) { c.off(); });
}

// ----- Views

Script goTo(std::string view) {
    return [view = std::move(view)](const Cue& cue) { cue.level.views().show(view); };
}

Script link(Path control, std::string view) {
    return onPress(std::move(control), goTo(std::move(view)));
}

Script hotspots(const std::string& prefix, const std::vector<std::string>& views) {
    std::vector<Script> links(views.size());
    // Pairs the numbered names with the views by position: with the prefix "go", the views "desk"
    // and "door" are linked to go1 and go2.
    std::ranges::transform(numbered(prefix, static_cast<int>(views.size())), views, links.begin(),
                           link);
    return links;
}

Script hideBack() {
    return [](const Cue& cue) { cue.level.views().hideBack(); };
}

Script restoreBack() {
    return [](const Cue& cue) { cue.level.views().restoreBack(); };
}

Script busy() {
    return [](const Cue& cue) { cue.level.setBusy(true); };
}

Script idle() {
    return [](const Cue& cue) { cue.level.setBusy(false); };
}

// ----- Items

Script offer(Item item, Path holder) {
    return [item, holder = std::move(holder)](const Cue& cue) {
        Clip* clip = pickUpClip(cue, holder, item);
        if (!clip) return;
        clip->on(Pointer::Press, "pick up",
                 [&level = cue.level, item](Clip& pressed) { level.pickUp(item, pressed); });
        // The handler is put on in either case; an item already taken is only hidden, so running
        // the script again does not offer it a second time.
        if (cue.level.taken(item)) clip->setVisible(false);
    };
}

Script offer(const std::vector<Item>& items, const Path& holder) {
    return forEach(items, [&](Item item) { return offer(item, holder); });
}

Script hideTaken(Item item, Path holder) {
    return [item, holder = std::move(holder)](const Cue& cue) {
        if (!cue.level.taken(item)) return;
        if (Clip* clip = pickUpClip(cue, holder, item)) clip->setVisible(false);
    };
}

Script hideTaken(const std::vector<Item>& items, const Path& holder) {
    return forEach(items, [&](Item item) { return hideTaken(item, holder); });
}

Script useTarget(Path clip) {
    return [path = std::move(clip)](const Cue& cue) {
        // The variant is known only once there is a cue, so the event is read here, and the script
        // for it is built and run on the spot.
        useTarget(path, cue.level.variant().use.event)(cue);
    };
}

Script useTarget(Path clip, Pointer event) {
    return withClip(std::move(clip), [event](const Cue& cue, Clip& c) {
        c.on(event, "use", [&level = cue.level](Clip& target) { level.useSelectionOn(target); });
    });
}

Script consume(Item item) {
    return [item](const Cue& cue) { cue.level.consume(item); };
}

Script discard(Item item, Flag discarded) {
    return {set(discarded), consume(item)};
}

Script iconFrame(Item item, int frame) {
    return [item, frame](const Cue& cue) { cue.level.strip().icon(item).gotoAndStop(frame); };
}

Script inIcon(Item item, Script script) {
    return [item, script = std::move(script)](const Cue& cue) {
        // Only the starting clip is swapped for the icon. leftView is passed on, so a script run
        // after a delay can still tell that the view has been left.
        script({cue.level, cue.level.strip().icon(item), cue.leftView});
    };
}

Script showIcon(Item item) {
    return [item](const Cue& cue) { cue.level.strip().showIcon(item, true); };
}

Script hideIcon(Item item) {
    return [item](const Cue& cue) { cue.level.strip().showIcon(item, false); };
}

Script clearGlows() {
    return [](const Cue& cue) { cue.level.strip().clearGlows(); };
}

Script hideStrip() {
    return [](const Cue& cue) { cue.level.strip().hide(); };
}

// ----- The shell

Script interstitial() {
    return [](const Cue& cue) { cue.level.host().interAdFun(); };
}

Script rewardedVideo() {
    return [](const Cue& cue) { cue.level.host().videoAdFun(); };
}

Script escape() {
    return [](const Cue& cue) { cue.level.escape(); };
}

}  // namespace levels
