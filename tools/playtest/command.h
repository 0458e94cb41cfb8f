#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "tools/playtest/player.h"
#include "tools/playtest/words.h"

namespace playtest {

/// One thing that a line can ask of the player.
struct Command {
    /// The words that name it, then its arguments in capitals: "[X]" may be left out, and "X..."
    /// stands for one or more.
    std::string_view usage;
    void (*run)(Player& player, Words arguments);
};

/// Taps, keys and waiting.
std::span<const Command> actions();
/// The commands that begin with "expect".
std::span<const Command> expectations();

/// A line that is ready to be carried out.
using Action = std::function<void(Player&)>;

/// Throws BadLine if the words are no command of those above.
Action parseCommand(Words words);

}  // namespace playtest
