/*
 * Reads a guide file into ways between views and steps with a goal, a gate and moves. readGuide()
 * joins indented lines into entries, and readEntry() splits each at its first colon and hands it
 * to readWays() or readStep(). Commands are parsed while reading, so a bad one is reported before
 * play. Flag names are checked only when Condition::holds() meets the running level.
 */
#include "tools/playtest/guide.h"

#include <algorithm>

#include "shell/screens.h"
#include "tools/playtest/failure.h"

namespace playtest {
namespace {

bool termHolds(const std::string& term, const Playthrough& play) {
    if (term == "escaped") return play.screen() == shell::screen::levelComplete;
    // Calls itself on the rest, so "!escaped" works like a negated flag.
    if (term.starts_with('!')) return !termHolds(term.substr(1), play);
    const auto& flags = play.runningLevel().flags();
    if (!flags.known(term)) throw BadLine("the level has no flag " + inQuotes(term));
    return flags.isSet(term);
}

void readWays(Guide& guide, Words head, const std::string& body) {
    if (head.size() != 2) throw BadLine("usage: from VIEW: CONTROL > VIEW, ...");
    for (const std::string& way : split(body, ',')) {
        const auto words = wordsOf(way);
        if (words.size() != 3 || words[1] != ">") {
            throw BadLine(inQuotes(join(words)) + " should read CONTROL > VIEW");
        }
        // "from hall: door > yard, hatch > attic" gives hall two ways. Further lines for the same
        // view add to its list.
        guide.ways[head[1]].push_back({words[0], words[2]});
    }
}

Guide::Step readStep(Words head, const std::string& body) {
    std::map<std::string, std::vector<std::string>> clauses;
    std::string keyword;
    for (const std::string& word : head) {
        if (word == "until" || word == "if" || word == "in") {
            keyword = word;
        } else {
            // "until a b if c in hall" files a and b under "until", c under "if" and hall under
            // "in". readEntry() has made sure that a keyword comes first.
            clauses[keyword].push_back(word);
        }
    }
    // Looking up a clause that was not written creates an empty one, so a step without "if" gets a
    // gate with no terms.
    if (clauses["until"].empty() || clauses["in"].size() > 1) {
        throw BadLine("usage: until GOAL [if GATE] [in VIEW]: COMMAND; ...");
    }

    Guide::Step step{
        .goal = {clauses["until"]}, .gate = {clauses["if"]}, .view = join(clauses["in"])};
    for (const std::string& command : split(body, ';')) {
        const auto words = wordsOf(command);
        // Lets the list of commands end in a semicolon.
        if (words.empty()) continue;
        step.moves.push_back({join(words), parseCommand(words)});
        // words[1] is there, because parseCommand() has already thrown for a `select` without its
        // number.
        if (words[0] == "select") step.items.push_back(wholeNumber(words[1]));
    }
    return step;
}

void readEntry(Guide& guide, const Line& line) {
    const auto colon = line.text.find(':');
    const auto head = wordsOf(line.text.substr(0, colon));
    // Without a colon, `head` was made from the whole line. This must throw before colon + 1 is
    // used below, where it would wrap to 0.
    if (colon == std::string::npos || head.empty() || (head[0] != "from" && head[0] != "until")) {
        throw BadLine(R"(a line should begin "from VIEW:" or "until GOAL ...:")");
    }
    const std::string body = line.text.substr(colon + 1);
    if (head[0] == "from") return readWays(guide, head, body);
    guide.steps.push_back(readStep(head, body));
    guide.steps.back().place = line.place;
}

/// An indented line goes on with the one before it.
std::vector<Line> joinIndented(const std::vector<Line>& lines) {
    std::vector<Line> entries;
    for (const Line& line : lines) {
        if (entries.empty() || !line.text.starts_with(' ')) {
            entries.push_back(line);
        } else {
            // The indent is kept, and so parts the last word of one line from the first of the
            // next. The entry keeps the place of its first line, which errors then name.
            entries.back().text += line.text;
        }
    }
    return entries;
}

}  // namespace

bool Condition::holds(const Playthrough& play) const {
    // Counted, not cut short, so that a misspelt flag shows at once.
    const auto oneHolds = [&](const std::string& term) {
        return std::ranges::count_if(split(term, '|'), [&](const std::string& choice) {
                   return termHolds(choice, play);
               }) > 0;
    };
    // With no terms this compares 0 with 0, so an empty condition holds.
    return std::ranges::count_if(terms, oneHolds) == std::ssize(terms);
}

Guide readGuide(const std::filesystem::path& file) {
    Guide guide;
    for (const Line& line : joinIndented(readLines(file))) {
        try {
            readEntry(guide, line);
        } catch (const BadLine& error) {
            throw BadLine(line.place + ": " + error.what());
        }
    }
    if (guide.steps.empty()) throw BadLine(file.string() + " has no steps");
    return guide;
}

}  // namespace playtest
