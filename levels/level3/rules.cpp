/*
 * Tabulates what the items of level 3 do: each rule pairs an item with its target, the condition
 * it may need, the flag it sets and the script that follows. Small builders make the rules that
 * come in families, and rules() puts them together with the single ones. Where the order matters,
 * a rule needs the flag that an earlier one sets, as in the pot and the bowl. Where it is free, as
 * with the nests and the parcel, each rule checks whether the set is now complete.
 */
#include "levels/common/level.h"
#include "levels/level3/flags.h"
#include "levels/level3/level3.h"
#include "levels/level3/poses.h"

namespace levels::level3 {
namespace {

/// Starts a run on a clip that may be in the middle of another, whose next step would undo it.
Script restart(const Path& clip, int frame) {
    // The old steps go first; cancelling after the new frame is shown could also drop the steps of
    // the run that it starts.
    return {cancelSteps(clip), showFrame(clip, frame)};
}

// Must run once for each egg, as it counts calls and not eggs. Until the count reaches eggsToFind
// nothing more happens; then the tray glows, if it is there, and the interstitial follows.
void countEgg(const Cue& cue) {
    constexpr display::Glow fullBasketGlow{.blurX = 5, .blurY = 5, .strength = 5, .quality = 5};
    if (++cue.level.counter("eggcount") < eggsToFind) return;
    if (Clip* tray = cue.at("panel12_mc.sstoy")) tray->setGlow(fullBasketGlow);
    interstitial()(cue);
}

// The picture in the tray is found by the item's number: egg 3 shows begg3. An egg that gets
// another number therefore needs its clip renamed too, and the eggs must keep the numbers that
// items(eggsToFind) yields.
Rule intoBasket(Item egg) {
    return {.item = egg,
            .target = "hitstobj1",
            .sets = inBasket(egg),
            .then = {show("panel12_mc.sstoy.begg" + std::to_string(egg.id)), countEgg}};
}

// The rule's own flag has to be set before `then` runs, or the last egg would not find the set
// complete. No egg needs another, so any of them may be the last.
Rule intoNest(Item egg, std::string target, const Path& nest, Flag sets) {
    return {.item = egg,
            .target = std::move(target),
            .sets = sets,
            .then = {showFrame("glowegg.glowegg1." + nest, 2),
                     when(allGlowingEggsSet(), {goTo("zoom15"), interstitial()})}};
}

// Target and place are given apart because their numbers do not run in step: the bell goes from
// hitstobj15 to cl5, but the fish from hitstobj14 to cl6.
Rule ontoParcel(Item balloon, std::string target, const Path& place, Flag sets) {
    return {.item = balloon,
            .target = std::move(target),
            .sets = sets,
            .then = {showFrame("baloon.baloon1." + place, 2),
                     when(allBalloonsTied(), {liftLid("baloon"), interstitial()})}};
}

/// The pump's runs set the flags, so two that overlap must both go on.
Rule ontoPump(Item balloon, int frame) {
    // Hence showFrame and not restart, whose cancelSteps would stop the earlier balloon's run
    // before it had set its flag.
    return {
        .item = balloon, .target = "hitstobj17", .then = showFrame("panel20_mc.pushpum", frame)};
}

// The flag comes from the rule and not from the run, so the next item can be accepted while the
// pot still moves; restart lets its run take over. Seeds, water and plant food start at frames 2,
// 4 and 9, each needing the flag of the one before.
Rule intoPot(Item item, Condition needs, Flag sets, int frame, Script then = {}) {
    return {.item = item,
            .target = "hitstobj18",
            .needs = std::move(needs),
            .sets = sets,
            .then = {restart("panel18_mc.cha.che", frame), std::move(then)}};
}

// The ingredients form a chain from butter to baking powder: milk needs butterIn, sugar needs
// milkIn, and so on. The last one sets batterReady, which the ladle waits for.
Rule intoBowl(Item ingredient, Condition needs, Flag sets, int frame) {
    return {.item = ingredient,
            .target = "hitstobj19",
            .needs = std::move(needs),
            .sets = sets,
            .then = restart("mixbox.mix", frame)};
}

}  // namespace

// In the order of a straight play.
std::vector<Rule> rules() {
    // clang-format off
    std::vector<Rule> all{
        {.item = fridgeKey, .target = "hitstobj4", .sets = fridgeOpen, .then = goTo("zoom11")},
        {.item = coin, .target = "hitstobj9", .sets = coinInHen, .then = showFrame("coinbox", 2)},

        intoNest(starryEgg, "hitstobj5", "fg1", starryEggSet),
        intoNest(ringedEgg, "hitstobj6", "fg2", ringedEggSet),
        intoNest(wavyEgg, "hitstobj7", "fg3", wavyEggSet),
        intoNest(chequeredEgg, "hitstobj8", "fg4", chequeredEggSet),

        ontoPump(redBalloon, 2),
        ontoPump(yellowBalloon, 6),
        ontoPump(greenBalloon, 9),
        ontoPump(blueBalloon, 13),

        {.item = emptyCup, .target = "hitstobj2", .view = "zoom7", .sets = cupUnderTap,
         .then = {showFrame("water", 2), interstitial()}},
        intoPot(seeds, {}, sown, 2),
        intoPot(cupOfWater, sown, watered, 4),
        intoPot(plantFood, watered, carrotGrown, 9, hide("panel18_mc.hitstobj18")),
        {.item = carrot, .target = "hitstobj3", .needs = rabbitAwake, .sets = rabbitFed,
         .then = {showFrame("rabit", 3), hide("hitstobj3"), interstitial()}},

        ontoParcel(butterflyBalloon, "hitstobj10", "cl1", butterflyTied),
        ontoParcel(starBalloon, "hitstobj11", "cl2", starTied),
        ontoParcel(cloudBalloon, "hitstobj12", "cl3", cloudTied),
        ontoParcel(heartBalloon, "hitstobj13", "cl4", heartTied),
        ontoParcel(bellBalloon, "hitstobj15", "cl5", bellTied),
        ontoParcel(fishBalloon, "hitstobj14", "cl6", fishTied),

        {.item = mixingBowl, .target = "hitstobj19", .sets = bowlPlaced, .then = show("mixbox")},
        intoBowl(butter, {}, butterIn, 2),
        intoBowl(milk, butterIn, milkIn, 6),
        intoBowl(sugar, milkIn, sugarIn, 8),
        intoBowl(flour, sugarIn, flourIn, 10),
        intoBowl(cocoa, flourIn, cocoaIn, 12),
        intoBowl(bakingPowder, cocoaIn, batterReady, 14),
        {.item = mould, .target = "hitstobj20", .view = "zoom7", .sets = mouldLaid,
         .then = restart("mixbox.mix.figtoy", 2)},
        {.item = ladle, .target = "hitstobj20", .view = "zoom7", .needs = mouldLaid && batterReady,
         .sets = mouldFilled, .then = {restart("mixbox.mix.figtoy", 5), hide("hitstobj20")}},
        {.item = filledMould, .target = "hitstobj21", .sets = mouldInOven,
         .then = showFrame("heatbox", 3)},

        {.item = bakedRabbit, .target = "hitstobj22", .sets = rabbitInRecess,
         .then = openRabbitHouse("fixt")},
        {.item = mallet, .target = "hitstobj16", .sets = chocolateCracked,
         .then = {hide("hitstobj16"), showFrame("finalkeyegg", 2), interstitial()}},
        {.item = doorKey, .target = "hitstobj23", .sets = doorUnlocked,
         .then = {consume(basket), showFrame("lastdoor", 2), interstitial(),
                  after(100ms, goTo("zoom29"))}},
    };
    // clang-format on
    for (const Item egg : items(eggsToFind)) all.push_back(intoBasket(egg));
    return all;
}

}  // namespace levels::level3
