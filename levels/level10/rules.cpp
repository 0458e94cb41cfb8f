/*
 * Ties the level's items to their effects. Each entry of rules() pairs an item with the target it
 * is used on, the flag that this sets and the script that follows, while panels() gives each panel
 * the script for its closing. The two meet in shared flags: using mopPad sets padFitted and
 * changes the picture inside panel4_mc at once, and closing that panel then puts the icon of
 * mopHead on frame 3.
 */
#include "levels/level10/flags.h"
#include "levels/level10/level10.h"

namespace levels::level10 {
namespace {

// The number yields both names: 4 gives the clip "panel4_mc" and the button "close4". The rules
// spell out the same clip names in their paths, so renumbering a panel means changing those
// strings too.
Panel panel(int number, Item item, Script onClose) {
    return {.item = item,
            .clip = "panel" + std::to_string(number) + "_mc",
            .close = "close" + std::to_string(number),
            .onClose = std::move(onClose)};
}

/// The icon follows what has been done in the panel.
Script mirror(Item item, int frame, Flag done) {
    // The flag is tested when the panel closes, not when panels() builds the table. Until it is
    // set, the icon keeps its frame.
    return when(done, iconFrame(item, frame));
}

/// The same, and the panel's content is put on a frame for the next look.
Script mirror(Item item, int frame, Flag done, Path content, int contentFrame) {
    // The content's frame can differ from the one that a rule showed: coffee puts panel5_mc.bowel
    // on frame 3, and closing the panel with coffeeBrewed set moves it to 5.
    return when(done, {iconFrame(item, frame), showFrame(std::move(content), contentFrame)});
}

/// An item goes once what it held has been taken out.
Script discardEmptied(Item item, Item content) {
    // The marker flag is numbered by the content, not the holder, so two holders must not name the
    // same content.
    return once(Flag{"a", content.id}, taken(content), consume(item));
}

}  // namespace

// In the order of a straight play.
std::vector<Rule> rules() {
    // clang-format off
    return {
        {.item = smallKey, .target = "hitobj1", .sets = keyDrawerOpen,
         .then = {busy(), showFrame("keydraw", 2), hide("hitobj1")}},
        {.item = jarOpener, .target = "hitobj5", .sets = jarOpen,
         .then = {showFrame("jugg", 2), hide("hitobj5")}},
        {.item = kettle, .target = "hitobj6", .sets = waterPoured,
         .then = {showFrame("panel5_mc.bowel", 2), hide("panel5_mc.hitobj6")}},
        {.item = coffee, .target = "hitobj7", .sets = coffeeBrewed,
         .then = showFrame("panel5_mc.bowel", 3)},
        {.item = mopPad, .target = "hitobj2", .sets = padFitted,
         .then = {showFrame("panel4_mc.sweaperhead", 2), hide("panel4_mc.hitobj2")}},
        {.item = pole, .target = "hitobj3", .sets = poleFitted,
         .then = showFrame("panel4_mc.sweaperhead", 4)},
        {.item = mop, .target = "hitobj4", .sets = floorMopped,
         .then = {showFrame("cleans", 2), hide("hitobj4")}},
        {.item = knife, .target = "hitobj8", .sets = tapeCut,
         .then = {showFrame("panel8_mc.box", 2), hide("panel8_mc.hitobj8")}},
        {.item = filthyCloth, .target = "hitobj9", .sets = clothWashed,
         .then = showFrame("washpassion", 3)},
        {.item = doorKey, .target = "hitobj10", .sets = doorUnlocked,
         .then = {showFrame("escapeway", 3), hide("hitobj10"), interstitial()}},
    };
    // clang-format on
}

std::vector<Panel> panels() {
    // Scripts with several steps go from the earliest stage to the latest, so that the latest has
    // the last word. With both padFitted and poleFitted set, the icon of mopHead gets frame 3 and
    // then 6. The discard comes after the icon changes.
    return {
        panel(1, redNapkin, mirror(redNapkin, 2, redUnfolded)),
        panel(2, yellowNapkin, mirror(yellowNapkin, 2, yellowUnfolded)),
        panel(3, orangeNapkin, mirror(orangeNapkin, 2, orangeUnfolded)),
        panel(4, mopHead,
              {mirror(mopHead, 3, padFitted), mirror(mopHead, 6, poleFitted),
               discardEmptied(mopHead, mop)}),
        panel(5, glassJug,
              {mirror(glassJug, 2, waterPoured),
               mirror(glassJug, 5, coffeeBrewed, "panel5_mc.bowel", 5)}),
        panel(6, tissueBox,
              {mirror(tissueBox, 2, tissueBoxOpen), mirror(tissueBox, 3, tissuePulled),
               discardEmptied(tissueBox, tissue)}),
        panel(7, tissue, mirror(tissue, 1, tissueRead, "panel7_mc.symbols", 1)),
        panel(8, tapedBox, {mirror(tapedBox, 6, tapeCut), discardEmptied(tapedBox, filthyCloth)}),
        panel(9, numberBox,
              {mirror(numberBox, 1, boxLockSeen, "panel9_mc.numbox", 1),
               mirror(numberBox, 2, numberBoxOpen, "panel9_mc.numbox", 3),
               discardEmptied(numberBox, doorKey)}),
        panel(10, note, mirror(note, 2, noteRead)),
        panel(11, washedCloth, mirror(washedCloth, 2, clothUnfolded, "panel11_mc.cleancloth", 2)),
    };
}

}  // namespace levels::level10
