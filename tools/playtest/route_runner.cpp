/*
 * Plays route files and answers commands given one at a time, both through the same path. A
 * route's lines are read whole, then each goes from runLine to run, which carries it out or, for
 * an include, starts runFile again one level deeper. The stack of open routes gives the folder for
 * relative includes and catches loops. An error gains its file and line at the innermost route
 * line and its includers on the way out, while onLook_ decides where a look's text goes.
 */
#include "tools/playtest/route_runner.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>

#include "tools/playtest/command.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/look.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// An error whose message already begins with the file and line.
struct PlacedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void requireWords(Words words, std::size_t count, const std::string& usage) {
    if (words.size() != count) throw BadLine("usage: " + usage);
}

std::string onOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

}  // namespace

RouteRunner::RouteRunner(Player& player, Camera& camera, std::function<void()> afterCommand)
    : player_(player), camera_(camera), afterCommand_(std::move(afterCommand)) {}

bool RouteRunner::play(const fs::path& route, std::ostream& out) {
    onLook_ = [&out](const std::string& seen) { out << seen << '\n'; };
    try {
        runFile(route, {});
        return true;
    } catch (const PlacedError& error) {
        out << onOneLine(error.what()) << '\n';
        return false;
    }
}

void RouteRunner::converse(std::istream& in, std::ostream& out) {
    std::string answer;
    onLook_ = [&](const std::string& seen) {
        if (openRoutes_.empty()) answer = seen;
    };
    for (std::string line; std::getline(in, line);) {
        const auto words = wordsOf(withoutComment(line));
        if (words.empty()) continue;
        try {
            // Set before the command runs, so that a look can replace it; a look inside an
            // included route leaves it as it is.
            answer = "ok";
            run(words);
        } catch (const std::exception& error) {
            answer = "error: " + onOneLine(error.what());
            // An error skips the pop_back in runFile, so the stack is emptied here, or later
            // includes would resolve against a route that is no longer playing.
            openRoutes_.clear();
        }
        out << answer << std::endl;
    }
}

void RouteRunner::run(Words words) {
    const std::string& name = words.front();
    if (name == "include") return include(words);
    if (name == "mark") return requireWords(words, 2, "mark NAME");

    if (name == "look") {
        requireWords(words, 1, "look");
        onLook_(look(player_));
    } else if (name == "shot") {
        requireWords(words, 2, "shot FILE");
        camera_.shoot(words[1]);
    } else {
        parseCommand(words)(player_);
    }
    afterCommand_();
}

void RouteRunner::include(Words words) {
    const bool partly = words.size() > 2 && words[2] == "until";
    requireWords(words, partly ? 4 : 2, "include FILE [until NAME]");
    // Relative to the including route: in a/b.route, "include ../c.route" plays c.route.
    const fs::path folder = openRoutes_.empty() ? "" : openRoutes_.back().parent_path();
    runFile((folder / words[1]).lexically_normal(),
            partly ? std::optional{words[3]} : std::nullopt);
}

void RouteRunner::runFile(const fs::path& route, const std::optional<std::string>& mark) {
    const auto lines = readLines(route);
    // Compares files, not spellings, so a second path to an open route is still caught.
    const auto isRoute = [&](const fs::path& open) { return fs::equivalent(open, route); };
    if (std::ranges::any_of(openRoutes_, isRoute)) {
        throw BadLine(route.string() + " includes itself");
    }
    // Without a mark this matches no line, so the whole route is played.
    const auto end = std::ranges::find_if(lines, [&](const Line& line) {
        return mark && join(wordsOf(line.text)) == "mark " + *mark;
    });
    if (mark && end == lines.end()) {
        throw BadLine(route.string() + " has no mark " + inQuotes(*mark));
    }

    openRoutes_.push_back(route);
    std::for_each(lines.begin(), end, [this](const Line& line) { runLine(line); });
    openRoutes_.pop_back();
}

void RouteRunner::runLine(const Line& line) {
    try {
        run(wordsOf(line.text));
    } catch (const PlacedError& error) {
        // Caught ahead of std::exception, which would put a second place in front of the message.
        throw PlacedError(error.what() + (" (included from " + line.place + ')'));
    } catch (const std::exception& error) {
        throw PlacedError(line.place + ": " + error.what());
    }
}

}  // namespace playtest
