#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/clip.h"

// Finding clips in the tree, and naming them.
namespace playtest {

/// The shown clips whose own name is the path's last one, and whose ancestors include the others
/// in that order.
std::vector<display::Clip*> shownMatches(display::Clip& root, std::string_view path);

/// The shown clips that have a handler, back to front.
std::vector<display::Clip*> shownControls(display::Clip& root);

/// How many clips enclose this one.
int depthOf(const display::Clip& clip);

/// Whether `clip` is `ancestor` or lies inside it.
bool isWithin(const display::Clip* clip, const display::Clip& ancestor);

/// A path that matches the clip. The play container, which holds every level, is left out.
std::string pathOf(const display::Clip& clip);

}  // namespace playtest
