/*
 * Plays the inventory strip under several variants: taking, selecting, using, lending and
 * examining items, and turning its pages. A test prepares a variant, changes the plan, calls
 * start() and then mostly acts by taps; consume() is called directly where an item must vanish
 * without a rule. The plan outlives start(), so a test can add to it and start again.
 */
#include "tests/levels/pantry.h"

namespace levels::test {
namespace {

using ::testing::ElementsAre;
using Items = Pantry;
using Names = Variant::Names;

TEST_F(Items, AFullStripLeavesTheItemLyingUnlessItFreesItsContainer) {
    prepare(variants::level1());
    start();
    for (const Item item : items(16)) take(item);
    EXPECT_FALSE(level->taken(Item{16}));
    EXPECT_TRUE(clip("object16").visible());

    // Taking item 16 now empties the tin, and the place this frees is enough. The items behind the
    // tin close up, so 16 comes last.
    plan.containers = {{.content = Item{16}, .empties = {tin}}};
    start();
    for (const Item item : items(16)) take(item);
    EXPECT_FALSE(level->strip().holds(tin));
    EXPECT_EQ(held().back(), 16);
}

TEST_F(Items, AnItemOfferedTwiceIsTakenOnce) {
    prepare(variants::level1());
    // Replaces the near view's controls, so that its second pick-up clip offers the key again
    // after the key has been taken and consumed.
    plan.views[1].controls =
        onPress("object1", [](const Cue& cue) { cue.level.pickUp(key, *cue.at("object1")); });
    start();
    take(key);
    level->consume(key);
    tap("hit1");
    take(key);
    EXPECT_FALSE(clip("object1").visible());
    EXPECT_THAT(held(), ElementsAre());
}

// The place of item 1 closes up, while that of item 3 stays open between 2 and 4 and receives item
// 6.
TEST_F(Items, TwoItemsLeavingTogetherLeaveAGapThatTheNewItemFills) {
    prepare(variants::level1());
    plan.containers = {{.content = Item{6}, .empties = {Item{1}, Item{3}}}};
    start();
    for (const Item item : items(6)) take(item);
    EXPECT_THAT(held(), ElementsAre(2, 6, 4, 5));
}

// A page holds five items, so five leave no second page. With eleven, the second page can lead on
// to item 11; consuming the key moves all down to ten, the arrow fades, and item 7 now heads the
// second page.
TEST_F(Items, ArrowsLeadOnlyToPagesThatHoldSomething) {
    prepare(variants::levels8and9());
    start();
    for (const Item item : items(5)) take(item);
    tap("next_inv");
    EXPECT_EQ(level->strip().page(), 0);

    for (const Item item : items(11)) take(item);
    tap("next_inv");
    EXPECT_EQ(clip("next_inv").alpha(), 1);
    level->consume(key);
    EXPECT_EQ(clip("next_inv").alpha(), 0.5);
    select(Item{7});
    EXPECT_EQ(level->selection(), Item{7});
    tap("next_inv");
    EXPECT_EQ(level->strip().page(), 1);
}

TEST_F(Items, TheGlowMovesDownWithTheSelectedItem) {
    prepare(variants::level3());
    start();
    // The key takes the first slot and the coin the second, so consuming the key moves the glowing
    // coin from pos2 to pos1.
    take(key);
    take(coin);
    select(coin);
    level->consume(key);
    EXPECT_TRUE(clip("storagedevice.pos1").glow());
    EXPECT_FALSE(clip("storagedevice.pos2").glow());
}

TEST_F(Items, AMissKeepsTheSelectionOnlyInSomeVariants) {
    for (const auto& [variant, kept] : {std::pair{variants::level1(), true},
                                        {variants::level2(), false},
                                        {variants::levels4to7(), true},
                                        {variants::level10(), false}}) {
        SCOPED_TRACE(variant.names.panelCover);
        prepare(variant);
        plan.rules = {{.item = key, .target = "drawer", .sets = opened}};
        start();
        take(key);
        tap("hit1");
        select(key);
        // In the near view `hit1` accepts items but no rule names it, so this is a miss. Only a
        // selection that survives it can open the drawer with the next tap.
        tap("hit1");
        EXPECT_EQ(level->strip().icon(key).glow().has_value(), kept);
        tap("drawer");
        EXPECT_EQ(isSet(opened), kept);
        EXPECT_EQ(level->strip().holds(key), !kept);
        EXPECT_FALSE(clip(variant.names.strip + "." + variant.names.slot + "1").glow());
    }
}

// The item is still in the strip while its icon is hidden; the script's showIcon() makes it
// visible again.
TEST_F(Items, ALentItemKeepsItsSlot) {
    prepare(variants::levels8and9());
    plan.rules = {{.item = key, .spend = Rule::Spend::Lend, .then = after(1s, showIcon(key))}};
    start();
    take(key);
    tap("hit1");
    select(key);
    tap("drawer");
    EXPECT_FALSE(level->strip().icon(key).visible());
    wait(1s);
    EXPECT_TRUE(level->strip().icon(key).visible());
}

TEST_F(Items, AnItemSpentBehindItsOpenPanelStaysSpent) {
    for (const Variant& variant :
         {variants::level1(), variants::level2(), variants::level3(), variants::levels4to7(),
          variants::levels8and9(), variants::level10()}) {
        // The item is spent by consume() and not by its panel, so the result must be the same with
        // the default condition and with one that never holds.
        for (const Condition& usedUp : {Condition(), never()}) {
            SCOPED_TRACE(variant.names.strip + ' ' + variant.names.panelCover);
            prepare(variant);
            plan.panels = {{.item = tin, .clip = "panel1", .close = "close1", .usedUp = usedUp}};
            start();
            take(tin);
            take(coin);
            select(tin);
            level->consume(tin);
            wait(1s);
            EXPECT_TRUE(clip("panel1").visible() && optionsCovered);

            tap("panel1.close1");
            wait(1s);
            EXPECT_FALSE(clip("panel1").visible() || optionsCovered);
            // Closing the panel must not bring back the icon of an item that is gone.
            EXPECT_FALSE(level->strip().icon(tin).visible());
            EXPECT_THAT(held(), ElementsAre(coin.id));
        }
    }
}

TEST_F(Items, ASecondClickDoesNotProlongAClose) {
    prepare(variants::level10());
    plan.panels = {{.item = tin, .clip = "panel1", .close = "close1"}};
    start();
    take(tin);
    select(tin);
    wait(500ms);
    tap("panel1.close1");
    wait(100ms);
    tap("panel1.close1");
    // 399 ms after the first click. Were the close restarted by the second, the flag would last
    // until 500 ms.
    wait(299ms);
    EXPECT_TRUE(isSet(Flag{"panelvar1"}));
    wait(1ms);
    EXPECT_FALSE(isSet(Flag{"panelvar1"}));
}

TEST_F(Items, SelectionFlagsOfExaminedItemsStaySet) {
    prepare(variants::levels4to7());
    plan.panels = {{.item = tin, .clip = "panel1", .close = "close1"}};
    start();
    for (const Item item : {key, tin, coin}) take(item);
    for (const Item item : {key, tin, coin}) select(item);
    // h1 goes when the selection moves on from the key, h2 stays because the tin has a panel, and
    // h3 belongs to the current selection.
    EXPECT_THAT(level->flags().allSet(), ElementsAre("h2", "h3", "n1", "n2", "n3", "panel"));
}

TEST_F(Items, AScriptReachesAnIconByItsItemEvenAfterItsViewIsLeft) {
    prepare(variants::level3());
    plan.rules = {{.item = key, .then = after(600ms, inIcon(tin, hide("mark")))}};
    start();
    take(key);
    take(tin);
    tap("hit1");
    select(key);
    tap("drawer");
    // Leaves the view before the 600 ms are over; the step must still find the tin's icon, which
    // belongs to the strip.
    tap("back_btn");
    wait(600ms);
    EXPECT_FALSE(level->strip().icon(tin).child("mark").visible());

    level->strip().showCount(tin, 7);
    EXPECT_EQ(level->strip().icon(tin).child("txt").text(), "7");
}

TEST_F(Items, TheStripTakenAwayAtTheEndStaysAway) {
    for (const Variant& variant : {variants::level3(), variants::levels8and9()}) {
        SCOPED_TRACE(variant.names.nextBlocker);
        prepare(variant);
        plan.views[1].then = {escape(), hideStrip()};
        start();
        for (const Item item : items(6)) take(item);
        tap("hit1");
        // Changes the contents after the strip was hidden. Updating slots and arrows for this must
        // not show any of them again.
        level->consume(key);
        const Names& names = variant.names;
        for (const Path& name :
             Paths{names.strip, "prev_inv", "next_inv", names.prevBlocker, names.nextBlocker}) {
            EXPECT_FALSE(clip(name).visible()) << name;
        }
    }
}

}  // namespace
}  // namespace levels::test
