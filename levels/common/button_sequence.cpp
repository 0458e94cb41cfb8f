/*
 * Arms each button with a handler that lights it and then checks its number against the next one
 * in the order. The handlers share one count of right presses, which a wrong press sets back to 0.
 */
#include "levels/common/button_sequence.h"

#include <memory>

namespace levels {
namespace {

constexpr Duration darkensAfter = 300ms;

}  // namespace

ButtonSequence::operator Script() const {
    const Script darken = after(darkensAfter, showFrames(buttons, std::vector(buttons.size(), 1)));
    const Script complete = {set(entered), when(gate, onSolved)};

    return [buttons = buttons, order = order, darken, complete](const Cue& cue) {
        // Shared, because the handlers outlive this call. Running the script again starts a new
        // count.
        const auto count = std::make_shared<std::size_t>(0);
        int number = 0;
        for (const Path& button : buttons) {
            const auto judge = [=, number = ++number](const Cue& pressed) {
                // A wrong press is not taken as a new start: with the order 3, 1, the presses 3,
                // 3, 1 fail. After the last right press the count equals the size, and the first
                // test then keeps the next press from reading past the end.
                if (*count == order.size() || order[*count] != number) {
                    *count = 0;
                    darken(pressed);
                } else if (++*count == order.size()) {
                    complete(pressed);
                }
            };
            onPress(button, {showFrame(button, 2), judge})(cue);
        }
    };
}

}  // namespace levels
