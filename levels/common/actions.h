#pragma once

#include <string>
#include <vector>

#include "levels/common/flags.h"
#include "levels/common/script.h"

// The words that a level's tables are written in. Each function builds a Script or a Condition;
// nothing happens until the level runs it.
namespace levels {

// ----- Conditions

Condition never();
Condition allOf(const std::vector<Flag>& flags);
/// The item has been picked up, whatever became of it.
Condition taken(Item item);
Condition allTaken(const std::vector<Item>& items);
Condition inView(std::string label);
Condition onFrame(Path clip, int frame);
/// Each clip shows the frame at its place in `frames`.
Condition onFrames(const Paths& clips, const std::vector<int>& frames);

// ----- Flags and flow

Script set(Flag flag);
Script set(std::vector<Flag> flags);
Script clear(Flag flag);
Script when(Condition condition, Script then, Script otherwise = {});
/// The first time that the condition holds: sets `done` and runs the script.
Script once(Flag done, Condition condition, Script then);

/// Runs later, whatever the player does meanwhile. If the view has been left by then, the script
/// skips the clips that went with it, and the view on screen takes up any pose that it makes true.
Script after(Duration delay, Script then);
/// Runs later, unless the view has been left by then.
Script afterIfStill(Duration delay, Script then);
/// Sends the clip itself to a frame later.
Script step(Duration delay, int frame);
/// Drops the delays that a scene part's own scripts have started.
Script cancelSteps(Path clip);

// ----- Clips

/// Goes to the frame, stops there and runs its script.
Script showFrame(Path clip, int frame);
Script showFrames(const Paths& clips, const std::vector<int>& frames);
/// Sends each clip to a different frame from 1 to their number, at random.
Script shuffleFrames(Paths clips);
Script playFrom(Path clip, int frame);
Script show(Path clip);
Script hide(Path clip);
Script showIf(Path clip, Condition condition);
Script setAlpha(Path clip, double alpha);

// ----- Controls

/// Makes the clip a button that runs a script, in place of any script it had for the event.
Script on(Pointer event, Path control, Script then);
Script onPress(Path control, Script then);
Script onClick(Path control, Script then);
/// A press on the button sets the flag, if one is given, and takes the clip itself on to a frame.
Script leadsTo(Path button, int frame, Flag sets = {});
/// The first press on the clip, or on `control`, sets the flag and shows the frame.
Script opensOnPress(const Path& clip, Flag open, int frame = 2);
Script opensOnPress(Path control, Path clip, Flag open);
/// Takes every handler off the clip.
Script disarm(Path control);

// ----- Views

Script goTo(std::string view);
/// A press on the control shows the view.
Script link(Path control, std::string view);
/// Links `prefix`1, `prefix`2 and so on to the views in order.
Script hotspots(const std::string& prefix, const std::vector<std::string>& views);
Script hideBack();
/// Shows the back button again, if the view on screen has one.
Script restoreBack();
/// Shows the cover that keeps taps off the view and the panels during a run.
Script busy();
Script idle();

// ----- Items

/// Lets the item's pick-up clip, a child of `holder`, be taken; hides it if it has been.
Script offer(Item item, Path holder = itself);
Script offer(const std::vector<Item>& items, const Path& holder = itself);
/// Hides a mere picture of the item, named like its pick-up clip, if it has been taken.
Script hideTaken(Item item, Path holder = itself);
Script hideTaken(const std::vector<Item>& items, const Path& holder = itself);
/// A tap on the clip tries the level's use rules with the selected item.
Script useTarget(Path clip);
/// The same, for a target that does not answer the level's usual event.
Script useTarget(Path clip, Pointer event);
/// Takes the item off the strip for good. Does nothing if it is not there.
Script consume(Item item);
/// The same for an item that has served, and sets the flag that records it.
Script discard(Item item, Flag discarded);
Script iconFrame(Item item, int frame);
/// Runs the script on the item's icon, so that its paths start there. An icon keeps its frames
/// whatever the view, so the script may pose it like the item's panel.
Script inIcon(Item item, Script script);
/// Shows the icon of an item that was lent. Does nothing if the item has left the strip.
Script showIcon(Item item);
Script hideIcon(Item item);
Script clearGlows();
/// Takes the strip and its arrows away for good, as the level ends.
Script hideStrip();

// ----- The shell

Script interstitial();
Script rewardedVideo();
/// The exit sequence: scores and saves the level and shows the level-complete screen 300 ms later.
/// It runs once, however often it is asked for.
Script escape();

}  // namespace levels
