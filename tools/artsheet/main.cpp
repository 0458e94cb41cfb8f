/*
 * Turns a command line into a PNG picture of symbols from the assets. describe() ties the options
 * to a Request, and parsing fills it. run() then turns the references into subjects, checks that
 * every pose found a child, and draws the sheet.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/artsheet/sheet.h"

namespace {

struct Request {
    std::string output;
    std::vector<std::string> references;
    std::vector<std::string> poses;
    artsheet::SheetOptions options;
};

void describe(CLI::App& app, Request& request) {
    app.add_option("OUT", request.output, "The PNG file to write")->required();
    app.add_option("REF", request.references,
                   "kit/items.svg#key, or kit/items.svg for all its symbols; either may end in "
                   "@FRAME, @LABEL or @all")
        ->required();
    // Runs during parsing, after describe() has returned, so it refers to the Request that main()
    // keeps alive. "640x360" arrives as the pair 640 and 360.
    const auto setSize = [&](const std::pair<int, int>& size) {
        std::tie(request.options.width, request.options.height) = size;
    };
    app.add_option_function<std::pair<int, int>>("--size", setSize,
                                                 "The size of the picture, or of a sheet's cells")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192))
        ->option_text("WxH");
    app.add_option("--columns", request.options.columns, "The columns of a contact sheet")
        ->check(CLI::PositiveNumber);
    app.add_flag("--taps", request.options.taps, "Outline where each named clip takes taps");
    // Each --set takes a single word. Otherwise it would also swallow the words after it, such as
    // OUT and REF.
    app.add_option("--set", request.poses, "Show a child on that frame or label; may be repeated")
        ->allow_extra_args(false)
        ->option_text("PATH=FRAME");
}

void run(const Request& request) {
    drawing::Library library(LATCH_ASSETS_DIR);
    std::vector<artsheet::Pose> poses;
    for (const std::string& pose : request.poses) poses.push_back(artsheet::Pose::parse(pose));
    std::vector<artsheet::Subject> subjects;
    for (const std::string& reference : request.references) {
        std::ranges::move(subjectsOf(library, reference, poses), std::back_inserter(subjects));
    }
    // subjectsOf() marks poses as used while it measures, so this check has to follow all the
    // references. One match in any subject is enough.
    for (const artsheet::Pose& pose : poses) {
        if (!pose.used) throw std::runtime_error("--set: no child \"" + pose.path + '"');
    }
    drawSheet(library, subjects, poses, request.options).writePng(request.output);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app{"Draws symbols of the assets, without any of the game's scripts."};
    Request request;
    describe(app, request);
    // Returns from main() by itself on a bad command line or after --help; errors thrown by run()
    // reach the handler below.
    CLI11_PARSE(app, argc, argv);
    run(request);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "artsheet: " << error.what() << '\n';
    return 1;
}
