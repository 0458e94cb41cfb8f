/*
 * Builds a Part whose frame 1 runs `whenShut` and whose frame 2 offers the items and, once
 * emptied, arms the lid.
 */
#include "levels/common/lidded_close_up.h"

namespace levels {

LiddedCloseUp::operator Part() const {
    Part part{symbol, {{1, whenShut}}};
    for (const LidButton& button : lid) {
        part.frames[button.standsOn] = onPress(button.name, showFrame(itself, button.shows));
    }
    // A button standing on frame 2 was stored there by the loop; it is moved behind `emptied`,
    // which is tested after it may have been set.
    part.frames[2] = {hide(hotspot), offer(offers), when(allTaken(offers), set(emptied)),
                      when(emptied, {part.frames[2], whenEmptied})};
    return part;
}

}  // namespace levels
