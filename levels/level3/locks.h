#pragma once

#include <string>
#include <vector>

#include "levels/common/plan.h"
#include "levels/common/wheel_faces.h"
#include "levels/level3/flags.h"

namespace levels::level3 {

/// A code lock and what it guards, whichever view shows it.
struct Lock {
    Flag open;
    Condition gate;  ///< The right code does nothing until its clue has been seen.
    int states = 0;
    std::vector<int> code;  ///< A frame for each wheel, written as the faces that they show.
    std::vector<Item> holds;
    Item clue;  ///< Leaves the strip once the lock is open; or none.
    Flag clueSpent;

    [[nodiscard]] Condition emptied() const { return allTaken(holds); }
    /// Arms the wheels `prefix`1, `prefix`2 and so on.
    [[nodiscard]] Script arm(const Path& prefix, Script onSolved) const;
    /// Sets such wheels to the code, in a picture of the lock.
    [[nodiscard]] Script showCode(const Path& prefix) const;
    /// The same for wheels whose first frame is doubled, so that each symbol is one frame later.
    [[nodiscard]] Script showShiftedCode(const Path& prefix) const;
    [[nodiscard]] Script spendClue() const;
};

// ----- The wheels that are not the kit's digits and letters, face by face from frame 1

enum class Egg { plain, dots, stripes, zigzag };
/// Flowers by their petals.
inline constexpr Wheel flowerWheel{3, 4, 5, 6};
/// Stars by their points.
inline constexpr Wheel starWheel{4, 5, 6, 8};
enum class Shape { disc, square, triangle, heart };
/// Roman numerals from I to IX.
inline constexpr Wheel romanWheel{1, 2, 3, 4, 5, 6, 7, 8, 9};
enum class Arrow { up, right, down, left };
/// A note on a stave, by its line counted up from the middle one. It slides up and then down, so
/// it passes the inner lines twice.
inline constexpr Wheel noteSlider{0, 1, 2, 1, 0, -1, -2, -1};

// clang-format off

// ----- In the kitchen

// Jars of 2, 4, 3 and 4 sweets.
inline const Lock sweetLock{opened(21), sweetsSeen, 10, digits("2434"), {bill}};
// Zigzag, plain, stripes, dots.
inline const Lock eggLock{opened(17), read(eggCard), 4,
                          faces({Egg::zigzag, Egg::plain, Egg::stripes, Egg::dots}),
                          {bakingPowder}, eggCard, spent(2)};
// 26 July.
inline const Lock dateLock{opened(15), read(calendarLeaf), 10, digits("2607"), {flour},
                           calendarLeaf, spent(1)};
// Flowers of 3, 5, 4 and 6 petals.
inline const Lock flowerLock{opened(16), flowersSeen, 4, faces(flowerWheel, {3, 5, 4, 6}), {mould}};
// Stars of 5, 4, 6 and 8 points.
inline const Lock starLock{opened(18), read(starCard), 4, faces(starWheel, {5, 4, 6, 8}),
                           {dialCard, cloudBalloon}, starCard, spent(3)};
// Cyan, Magenta, Yellow, blacK.
inline const Lock inkLock{opened(26), read(inkCard), 26, letters("CMYK"), {tuneCard, bellBalloon},
                          inkCard, spent(4)};
// Five notes on the stave's lines 1, -2, 0, -1 and 2.
inline const Lock tuneLock{opened(22), read(tuneCard), 8, faces(noteSlider, {1, -2, 0, -1, 2}),
                           {butterflyBalloon}, tuneCard, spent(5)};
// Z, W, E, E, T.
inline const Lock alphabetLock{opened(20), read(alphabetCard), 26, letters("ZWEET"), {sugar},
                               alphabetCard, spent(6)};

// ----- In the garden room

// CASTLE.
inline const Lock castleLock{opened(27), read(castleCard), 26, letters("CASTLE"), {cocoa},
                             castleCard, spent(7)};
// The pump's balloons read 0206.
inline const Lock pumpLock{opened(24), blownUp(1) && blownUp(2) && blownUp(3) && blownUp(4), 10,
                           digits("0206"), {flowerPot}, pump, spent(9)};
// 12.01 and 5.02 make 17.03.
inline const Lock billLock{opened(23), read(bill), 10, digits("1703"), {fishBalloon, ladybirdCard},
                           bill, spent(10)};
// Disc, square, heart, triangle.
inline const Lock mugLock{
    opened(45), mugsSeen, 4,
    faces({Shape::disc, Shape::square, Shape::heart, Shape::triangle}), {plantFood}};
// Ladybirds of IX, II, VI and III spots.
inline const Lock ladybirdLock{opened(25), read(ladybirdCard), 9, faces(romanWheel, {9, 2, 6, 3}),
                               {starCard, starBalloon}, ladybirdCard, spent(12)};
// The oven's knobs point left, down, up and right.
inline const Lock knobLock{opened(14), knobsSeen, 4,
                           faces({Arrow::left, Arrow::down, Arrow::up, Arrow::right}),
                           {alphabetCard}};
// These two have no wheels: see puzzles.h.
inline const Lock buttonLock{.open = opened(13), .gate = samplerSeen, .holds = {timeCard}};
inline const Lock dialLock{.open = dialled(4), .gate = read(dialCard),
                           .holds = {inkCard, heartBalloon}, .clue = dialCard,
                           .clueSpent = spent(11)};

// clang-format on

/// A lock's box as one view shows it: shut, then open, then shut on its code once it is empty.
struct Box {
    Path clip;
    const Lock& lock;
    Path wheels;      ///< The prefix of the shut box's wheels, from `clip`; or none.
    Script whenOpen;  ///< Poses the open box's wheels, if they are clips.

    [[nodiscard]] Poses poses() const;
};

/// A hotspot that works the lid of an emptied box.
struct Reopener {
    Path hotspot;
    int frame = 4;
    bool stays = false;  ///< Otherwise a press hides it.
};

/// A box in the close-up in front of its lock, where `hotspot` leads on to the lock's own view.
/// Seeing it open spends the lock's clue.
Poses approach(const Box& box, const Path& hotspot, std::string lockView,
               const std::vector<Reopener>& reopeners);

/// The lock's own view. Solving it leads back to `parent`.
View lockView(std::string label, const std::string& parent, const Box& box);

}  // namespace levels::level3
