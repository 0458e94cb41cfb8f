#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/playtest/player.h"

// Working locks and puzzles by what they show. In a pattern such as "no_mc.n*_mc", the star stands
// for a piece's number, from 1. All of these stop when the lock opens and its pieces go.
namespace playtest {

/// Taps `path` until `watch` shows the frame. A code may be spelt out to its end: once a turn has
/// opened the lock, the turns that follow it have nothing to do.
void turn(Player& player, std::string_view path, int frame, std::string_view watch);

/// Turns each wheel to its frame. A lock looks at its wheels only when one is tapped, so if they
/// all stand right already, the last is turned once round.
void setWheels(Player& player, const std::string& pattern, const std::vector<int>& frames);

/// Tries the frames in every order, for a code whose order depends on how the level was played.
void setWheelsInAnyOrder(Player& player, const std::string& pattern, std::vector<int> frames);

/// Swaps tiles, two taps a swap, until each shows its frame; away and back if they all do already.
void swapTiles(Player& player, const std::string& pattern, const std::vector<int>& frames);

/// Turns up `count` cards in pairs, remembering the faces seen. Frame 1 is a card's back.
void matchCards(Player& player, const std::string& pattern, int count);

}  // namespace playtest
