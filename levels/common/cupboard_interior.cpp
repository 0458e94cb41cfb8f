/*
 * Builds a part that runs whenShut on frame 1 and on frame 2 offers the item, hides the opener
 * and, if closable holds, arms the close button.
 */
#include "levels/common/cupboard_interior.h"

namespace levels {

CupboardInterior::operator Part() const {
    std::vector<Script> open{offer(offers)};
    if (!opener.empty()) open.push_back(hide(opener));
    if (!closeButton.empty()) {
        open.push_back(when(closable, onPress(closeButton, {showFrame(itself, 1), onClose})));
    }
    return {symbol, {{1, whenShut}, {2, open}}};
}

}  // namespace levels
