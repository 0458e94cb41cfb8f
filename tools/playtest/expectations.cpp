/*
 * Carries out the "expect" commands, each of which compares something in the running game with the
 * words of the line and throws Failure if they differ. The table leads to small checks that end in
 * require(), directly or through same(), or in a search that throws by itself. parseCommand has
 * counted the arguments by then, so they are indexed freely.
 */
#include <string>

#include "tools/playtest/clip_path.h"
#include "tools/playtest/command.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/tap_spot.h"

namespace playtest {
namespace {

// The caller builds the message before the check is made, so building it must work when the check
// holds too.
void require(bool holds, const std::string& otherwise) {
    if (!holds) throw Failure(otherwise);
}

void same(const std::string& what, std::string_view actual, std::string_view expected) {
    require(actual == expected, what + " is " + inQuotes(actual) + ", not " + inQuotes(expected));
}

void same(const std::string& what, int actual, const std::string& expected) {
    // The word is compared as a number, but the message quotes it as it was written.
    require(actual == wholeNumber(expected),
            what + " is " + std::to_string(actual) + ", not " + expected);
}

void flag(Player& player, const std::string& name, bool set) {
    const auto& flags = player.play().runningLevel().flags();
    // Asked first, so that a misspelt name is reported as such, for `no-flag` as well.
    require(flags.known(name), "the level has no flag " + inQuotes(name));
    require(flags.isSet(name) == set, "flag " + inQuotes(name) + (set ? " is not set" : " is set"));
}

void holding(Player& player, Words item) {
    const auto& strip = player.play().runningLevel().strip();
    require(strip.holds(player.play().item(wholeNumber(item[0]))),
            "item " + item[0] + " is not held");
}

void notHolding(Player& player, Words words) {
    auto& strip = player.play().runningLevel().strip();
    const levels::Item item = player.play().item(wholeNumber(words[0]));
    require(!strip.holds(item), "item " + words[0] + " is held");
    const display::Clip& icon = strip.icon(item);
    // The strip's record and the picture are checked apart. An icon that counts as shown but has
    // empty tap bounds passes.
    require(!icon.shown() || tapBounds(icon).empty(),
            "item " + words[0] + " has no slot, but its icon is showing");
}

void shown(Player& player, const std::string& path, bool expected) {
    // With `expected` true the list must have a match, and with false it must be empty. A clip
    // counts if neither it nor any clip between it and the root is hidden; whether something
    // covers it is not asked.
    require(shownMatches(player.root(), path).empty() != expected,
            expected ? "no shown clip matches " + inQuotes(path) : inQuotes(path) + " is shown");
}

void frame(Player& player, Words words) {
    same("the frame of " + inQuotes(words[0]), player.find(words[0])->currentFrame(), words[1]);
}

void text(Player& player, Words words) {
    // A clip without text is compared as if its text were empty. The words after the path are
    // joined into one text first.
    same("the text of " + inQuotes(words[0]), player.find(words[0])->text().value_or(""),
         join(words.subspan(1)));
}

void score(Player& player, Words words) {
    const shell::Mainclass& shell = player.play().game().shell();
    // The score asked for is that of the shell's current level.
    same("the score", shell.gameScore(shell.lev()), words[0]);
}

void seconds(Player& player, Words words) {
    const shell::Mainclass& shell = player.play().game().shell();
    same("the count of seconds", shell.timeCount(shell.lev()), words[0]);
}

// `expect tappable` needs no require(), because target() throws a Failure that gives the reason.
// An entry here must begin with "expect", as parseCommand looks in this table for no other lines.
constexpr Command table[] = {
    {"expect screen LABEL",
     [](Player& p, Words w) { same("the screen", p.play().screen(), w[0]); }},
    {"expect view LABEL", [](Player& p, Words w) { same("the view", p.play().view(), w[0]); }},
    {"expect flag NAME", [](Player& p, Words w) { flag(p, w[0], true); }},
    {"expect no-flag NAME", [](Player& p, Words w) { flag(p, w[0], false); }},
    {"expect holding N", holding},
    {"expect not-holding N", notHolding},

    {"expect frame PATH N", frame},
    {"expect text PATH WORD...", text},
    {"expect shown PATH", [](Player& p, Words w) { shown(p, w[0], true); }},
    {"expect hidden PATH", [](Player& p, Words w) { shown(p, w[0], false); }},
    {"expect tappable PATH", [](Player& p, Words w) { p.finder().target(p.root(), w[0]); }},
    {"expect not-tappable PATH",
     [](Player& p, Words w) { require(!p.canTap(w[0]), inQuotes(w[0]) + " is tappable"); }},

    {"expect score N", score},
    {"expect seconds N", seconds},
    {"expect music",
     [](Player& p, Words) { require(p.play().device().musicPlays, "it is silent"); }},
    {"expect silence",
     [](Player& p, Words) { require(!p.play().device().musicPlays, "the music plays"); }},
    {"expect link ADDRESS",
     [](Player& p, Words w) { same("the last link", p.play().device().lastLink, w[0]); }},
    {"expect exited", [](Player& p, Words) { require(p.play().device().exited, "the game runs"); }},
};

}  // namespace

std::span<const Command> expectations() {
    // The table is static, so the span stays good for the whole run.
    return table;
}

}  // namespace playtest
