/*
 * Feeds hand-built SDL events through translate and checks which of them become an Input, of what
 * kind and at which place. A whole sequence goes in at once, so an event that yields nothing shows
 * as a gap in the expected list.
 */
#include "platform/input.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include <vector>

namespace platform {
namespace {

using Kind = Input::Kind;
using testing::ElementsAre;

std::vector<Input> heard(const std::vector<SDL_Event>& events) {
    std::vector<Input> inputs;
    for (const SDL_Event& event : events) {
        if (const auto input = translate(event, {640, 480})) inputs.push_back(*input);
    }
    return inputs;
}

SDL_Event mouse(Uint32 type, Uint8 button, Uint32 device = 0) {
    // In the 640 by 480 window that heard passes, this point lies a quarter across and half way
    // down; on the stage it is expected at (320, 360).
    return {.button = {.type = type, .which = device, .button = button, .x = 160, .y = 240}};
}

SDL_Event keyDown(SDL_Keycode key, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}};
}

// SDL may report one touch both as a finger event and as a mouse event marked SDL_TOUCH_MOUSEID.
// The mouse form counts here and the finger form must add nothing, nor may the right button.
TEST(Input, ATouchCountsOnceAtItsPlaceOnTheStage) {
    EXPECT_THAT(heard({mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                       {.type = SDL_FINGERDOWN},
                       mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                       mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                       {.type = SDL_FINGERUP}}),
                ElementsAre(Input{Kind::Press, {320, 360}}, Input{Kind::Release, {320, 360}}));
}

TEST(Input, EscapeAndTheDevicesKeyAreTheBackKeyAndDoNotRepeat) {
    EXPECT_THAT(heard({keyDown(SDLK_ESCAPE), keyDown(SDLK_ESCAPE, 1), keyDown(SDLK_BACKSPACE),
                       keyDown(SDLK_AC_BACK)}),
                ElementsAre(Input{Kind::BackKey}, Input{Kind::BackKey}));
}

}  // namespace
}  // namespace platform
