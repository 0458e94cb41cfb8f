/*
 * Turns the words of a line into an Action by comparing them with the usage lines of one of the
 * two command tables. The table is picked by whether the first word is "expect". A wrong name or
 * number of arguments throws at once, before anything is run.
 */
#include "tools/playtest/command.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tools/playtest/failure.h"

namespace playtest {
namespace {

bool isName(const std::string& word) {
    return std::islower(static_cast<unsigned char>(word.front())) != 0;
}

bool fits(Words parameters, std::size_t given) {
    const auto optional = std::ranges::count_if(parameters, [](auto& p) { return p[0] == '['; });
    const bool openEnded = !parameters.empty() && parameters.back().ends_with("...");
    // "press PATH|X [Y]" has two parameters, one of them optional, so it takes one or two words.
    // With "..." there is no upper limit, but the last parameter still needs a word.
    return given + optional >= parameters.size() && (openEnded || given <= parameters.size());
}

}  // namespace

Action parseCommand(Words words) {
    const bool expecting = !words.empty() && words.front() == "expect";
    for (const Command& command : expecting ? expectations() : actions()) {
        const auto usage = wordsOf(std::string(command.usage));
        const auto parameters = std::ranges::find_if_not(usage, isName);
        const auto [name, given] =
            std::mismatch(usage.begin(), parameters, words.begin(), words.end());
        // The name matches only if the comparison got as far as the first parameter.
        if (name != parameters) continue;

        std::vector<std::string> arguments(given, words.end());
        if (!fits({parameters, usage.end()}, arguments.size())) {
            throw BadLine("usage: " + std::string(command.usage));
        }
        // The action may run long after the line is gone, so it keeps its own copy of the
        // arguments.
        return [run = command.run, arguments](Player& player) { run(player, arguments); };
    }
    throw BadLine("unknown command " + inQuotes(join(words)));
}

}  // namespace playtest
