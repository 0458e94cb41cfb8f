/*
 * Lists the examine panels and the things that can be found inside examined items. One number
 * gives a panel its clip, close button and flags, and its closing script redraws the item's icon
 * from the same flags that the panel's own parts set.
 */
#include "levels/level3/flags.h"
#include "levels/level3/level3.h"
#include "levels/level3/poses.h"

namespace levels::level3 {
namespace {

// Number 12 gives panel12_mc, close12, panelvar 12 and psv 12. The psv flag is set before the
// caller's `onOpen` runs.
Panel panel(int number, Item item, Script onClose = {}, Script onOpen = {}) {
    return {.item = item,
            .clip = "panel" + std::to_string(number) + "_mc",
            .close = "close" + std::to_string(number),
            .openFlag = Flag{"panelvar", number},
            .onOpen = {set(Flag{"psv", number}), std::move(onOpen)},
            .onClose = std::move(onClose)};
}

// Closing a panel makes the item's icon look like it.

Script mirrorBasket() {
    std::vector<Script> steps;
    for (const Item egg : items(eggsToFind)) {
        // The clip's name comes from the item's id, so renumbering the eggs breaks the match with
        // the art.
        steps.push_back(when(inBasket(egg), show("begg" + std::to_string(egg.id))));
    }
    return inIcon(basket, steps);
}

Script mirrorPump() {
    return when(blownUp(1) || blownUp(2) || blownUp(3) || blownUp(4),
                inIcon(pump, {showFrame("puma", 5), showBlownUp("puma.afs")}));
}

Script mirrorPot() {
    // Sown, watered and grown stay in this order because the flags add up and the last match must
    // win.
    const Path plant = "stobj591";
    return inIcon(flowerPot, {when(sown, showFrame(plant, 3)), when(watered, showFrame(plant, 8)),
                              when(carrotGrown, showFrame(plant, 10))});
}

// The frames repeat where solving leaves the egg: red's 5 is the reveal and its 4 is the diamond
// on redBottom in parts.cpp.
Panel twistEgg(int number, Item egg, Flag open, const Paths& pieces,
               const std::vector<int>& frames) {
    return panel(number, egg, when(open, inIcon(egg, showFrames(pieces, frames))));
}

}  // namespace

std::vector<Panel> panels() {
    std::vector<Panel> all{
        panel(12, basket, mirrorBasket()),
        twistEgg(14, yellowTwistEgg, yellowEggOpen, {"stegg.sce1", "stegg.ce1", "stegg.ce2"},
                 {2, 4, 1}),
        twistEgg(15, redTwistEgg, redEggOpen, {"stegg1.cce1", "stegg1.cce2"}, {5, 4}),
        twistEgg(16, blueTwistEgg, blueEggOpen, {"stegg2.ccce1", "stegg2.ccce2"}, {5, 2}),
        twistEgg(17, greenTwistEgg, greenEggOpen, {"stegg3.cccee1", "stegg3.cccee2"}, {5, 3}),
        panel(18, flowerPot, mirrorPot()),
        // The balloons are a lock's only clue, and entering the kitchen hides them.
        panel(20, pump, mirrorPump(), showBlownUp("panel20_mc.pushpum.af")),
    };
    // Counts through the ids, so the cards from dialCard to eggCard must stay consecutive, with
    // nothing else between them.
    for (Item card = dialCard; card <= eggCard; ++card.id)
        all.push_back(panel(panelOf(card), card));
    return all;
}

std::vector<Container> containers() {
    return {{.content = yellowBalloon, .empties = {yellowTwistEgg}, .sets = Flag{"thf1"}},
            {.content = redBalloon, .empties = {redTwistEgg}, .sets = Flag{"thf2"}},
            {.content = blueBalloon, .empties = {blueTwistEgg}, .sets = Flag{"thf3"}},
            {.content = greenBalloon, .empties = {greenTwistEgg}, .sets = Flag{"thf4"}},
            {.content = carrot, .empties = {flowerPot}, .sets = Flag{"thf5"}}};
}

}  // namespace levels::level3
