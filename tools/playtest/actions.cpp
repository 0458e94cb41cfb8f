/*
 * Ties the usage line of each action command to a function that carries it out on the Player.
 * parseCommand walks this table through actions() and checks the number of words before it binds
 * them, so the functions here index their arguments without looking. An optional argument that was
 * left out shows as a shorter or empty span. Words become numbers only when the command runs, not
 * when its line is parsed.
 */
#include <chrono>

#include "tools/playtest/command.h"
#include "tools/playtest/menus.h"
#include "tools/playtest/puzzles.h"

namespace playtest {
namespace {

display::Point pointAt(Words xy) {
    return {realNumber(xy[0]), realNumber(xy[1])};
}

/// A clip's path, or X and Y.
display::Point placeOf(const Player& player, Words place) {
    // The count alone decides: two words are coordinates, and a single word is a path even if it
    // looks like a number.
    if (place.size() == 2) return pointAt(place);
    return player.finder().target(player.root(), place[0]).spot;
}

void point(Player& player, Words xy) {
    player.play().touch(pointAt(xy));
    // This pause is all that sets `point` apart from `rush-point`, just as in select() and
    // `rush-select`.
    player.pause();
}

void select(Player& player, Words item) {
    player.rushSelect(wholeNumber(item[0]));
    player.pause();
}

void release(Player& player, Words place) {
    // The test for empty has to come first, since placeOf() reads place[0].
    player.play().release(place.empty() ? std::nullopt : std::optional{placeOf(player, place)});
}

void restart(Player& player, Words seed) {
    player.play().restart(seed.empty() ? std::nullopt : std::optional{wholeNumber(seed[0])});
}

// parseCommand takes the leading words that begin with a small letter as the name and the rest as
// parameters, so a new parameter must begin with a capital or a bracket.
constexpr Command table[] = {
    {"start N", [](Player& p, Words w) { startLevel(p, wholeNumber(w[0])); }},
    {"restart [SEED]", restart},

    {"tap PATH", [](Player& p, Words w) { p.tap(w[0]); }},
    {"rush PATH", [](Player& p, Words w) { p.rush(w[0]); }},
    {"point X Y", point},
    {"rush-point X Y", [](Player& p, Words w) { p.play().touch(pointAt(w)); }},
    {"select N", select},
    {"rush-select N", [](Player& p, Words w) { p.rushSelect(wholeNumber(w[0])); }},
    {"press PATH|X [Y]", [](Player& p, Words w) { p.play().press(placeOf(p, w)); }},
    {"release [PATH|X] [Y]", release},
    {"close-panels", [](Player& p, Words) { closePanels(p); }},

    {"turn PATH FRAME [WATCH]",
     [](Player& p, Words w) { turn(p, w[0], wholeNumber(w[1]), w.size() > 2 ? w[2] : w[0]); }},
    {"wheels PATTERN FRAME...",
     [](Player& p, Words w) { setWheels(p, w[0], wholeNumbers(w.subspan(1))); }},
    {"any-order PATTERN FRAME...",
     [](Player& p, Words w) { setWheelsInAnyOrder(p, w[0], wholeNumbers(w.subspan(1))); }},
    {"swap PATTERN FRAME...",
     [](Player& p, Words w) { swapTiles(p, w[0], wholeNumbers(w.subspan(1))); }},
    {"pairs PATTERN COUNT", [](Player& p, Words w) { matchCards(p, w[0], wholeNumber(w[1])); }},

    {"wait MS",
     [](Player& p, Words w) { p.play().wait(std::chrono::milliseconds(wholeNumber(w[0]))); }},
    {"settle", [](Player& p, Words) { p.play().settle(); }},
    {"back-key", [](Player& p, Words) { p.play().backKey(); }},
    {"blur", [](Player& p, Words) { p.play().setFocus(false); }},
    {"focus", [](Player& p, Words) { p.play().setFocus(true); }},
};

}  // namespace

std::span<const Command> actions() {
    return table;
}

}  // namespace playtest
