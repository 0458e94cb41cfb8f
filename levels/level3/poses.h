#pragma once

#include <vector>

#include "levels/common/plan.h"
#include "levels/level3/locks.h"

// How the things that several views show are posed, each under the name that the view gives it.
namespace levels::level3 {

/// Something that changes, as its room shows it.
struct RoomCopy {
    Path clip;
    Poses poses;
};

/// A mere picture of an item that lies about.
RoomCopy looseItem(const Path& clip, Item item);
RoomCopy boxCopy(const Box& box);

/// A room, which holds all of its copies, and its close-ups. A close-up holds those copies that
/// reach into its frame, which is for the art to say; they are posed as in the room.
std::vector<View> roomWithCloseUps(View room, const std::vector<RoomCopy>& copies,
                                   std::vector<View> closeUps);

Poses ovenPoses(const Path& oven);
Poses tapPoses(const Path& water);
Poses mixerPoses(const Path& mixer);
Poses rabbitPoses(const Path& rabbit);

Condition allGlowingEggsSet();
/// `nests` holds the four places of the glowing eggs.
Poses glowingEggPoses(const Path& nests);
/// The glowing eggs' box, whose eggs are `prefix`1 to `prefix`4 once it is open.
Poses glowBoxPoses(const Path& box, const Path& nests, const Path& prefix);

Condition allBalloonsTied();
Script liftLid(const Path& parcel);
Poses balloonPoses(const Path& parcel);

Script openRabbitHouse(const Path& house);

/// Shows the balloons `prefix`1 to `prefix`4 that the pump has blown up.
Script showBlownUp(const Path& prefix);

}  // namespace levels::level3
