// Each folder includes only what it may use. The linker alone would let a header-only use pass.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// What one part of the source tree may include. `folder` is the start of a path and need not be a
// whole folder: "levels/level" stands for levels/level1/ and levels/level10/ alike.
struct Layer {
    std::string folder;
    Words mayUse;     // How the paths start that it may include, besides its own folder's.
    Words libraries;  // The same for libraries. Game logic has none.
};

// The first that matches a file holds for it.
const std::vector<Layer> layers{
    {"display/"},
    {"nature/"},
    {"shell/", {"display/", "nature/"}},
    {"levels/common/", {"display/", "nature/", "shell/"}},
    {"levels/level", {"display/", "nature/", "shell/", "levels/common/"}},
    {"levels/", {"display/", "nature/", "shell/"}},
    {"drawing/", {"display/"}, {"cairo", "glib", "gio/", "librsvg/", "pugixml"}},
    {"platform/",
     {"display/", "drawing/", "shell/device.h", "shell/level_host.h", "shell/level_module.h",
      "shell/settings.h"},
     {""}},
};

// The standard library's ways to files, the wall clock and chance that is not handed in.
const Words outsideWorld{"<cstdio>",
                         "<ctime>",
                         "<filesystem>",
                         "<fstream>",
                         "<future>",
                         "<iostream>",
                         "<thread>",
                         "steady_clock",
                         "system_clock",
                         "random_device",
                         "high_resolution_clock"};

bool startsWithAny(const std::string& text, const Words& starts) {
    return std::ranges::any_of(starts, [&](const auto& start) { return text.starts_with(start); });
}

// The order of `layers` matters: "levels/" also matches what the two entries above it are meant
// for, so it has to come after them. The result is null for a file under none of the folders;
// allowed() does not test for that, so it must be given a file that some layer covers.
const Layer* layerOf(const std::string& file) {
    const auto found = std::ranges::find_if(
        layers, [&](const Layer& layer) { return file.starts_with(layer.folder); });
    return found == layers.end() ? nullptr : &*found;
}

bool allowed(const std::string& file, const std::string& line) {
    const Layer& layer = *layerOf(file);
    const auto mentions = [&](const std::string& word) { return line.find(word) != line.npos; };
    // The words are sought in the whole line, comments included, and before the test for an
    // include, so that a call to a clock is found as well as a header.
    if (layer.libraries.empty() && std::ranges::any_of(outsideWorld, mentions)) return false;
    if (!line.starts_with("#include ")) return true;

    // The index just after the opening quote or bracket; the character before it tells which of
    // the two it was.
    const auto start = line.find_first_of("<\"") + 1;
    const std::string header = line.substr(start, line.find_first_of(">\"", start) - start);
    if (line[start - 1] == '<') {
        // Standard C++ headers have neither a dot nor a slash, as in <vector>. <SDL.h> has a dot
        // and must be listed.
        const bool standard = header.find_first_of("./") == header.npos;
        return standard || startsWithAny(header, layer.libraries);
    }
    // Runs to the first slash at or after the last character of `folder`. For
    // levels/level1/views.cpp that gives "levels/level1/", which does not match levels/level10/;
    // for display/clock.cpp the folder's own slash is found, giving "display/".
    const std::string own = file.substr(0, file.find('/', layer.folder.size() - 1) + 1);
    // A path with ".." could start with a permitted folder and still lead out of it.
    return !mentions("..") && (header.starts_with(own) || startsWithAny(header, layer.mayUse));
}

// The walk over the sources would also pass if the rule allowed everything, so the rule is first
// tried on made-up lines.
TEST(Layers, TheRuleTellsRightFromWrong) {
    EXPECT_TRUE(allowed("levels/level1/views.cpp", R"(#include "levels/level1/flags.h")"));
    EXPECT_FALSE(allowed("levels/level1/views.cpp", R"(#include "levels/level10/flags.h")"));
    EXPECT_FALSE(allowed("levels/common/level.h", R"(#include "levels/level1/flags.h")"));
    EXPECT_FALSE(allowed("platform/window.cpp", R"(#include "shell/mainclass.h")"));
    EXPECT_FALSE(allowed("drawing/renderer.cpp", "#include <SDL.h>"));
    EXPECT_FALSE(allowed("shell/music.cpp", "#include <fstream>"));
    EXPECT_FALSE(allowed("display/clock.cpp", "return std::chrono::steady_clock::now();"));
}

TEST(Layers, EveryFolderKeepsToIt) {
    for (const auto* top : {"display", "nature", "shell", "levels", "drawing", "platform"}) {
        // A missing folder makes the iterator throw, so renaming one fails the test instead of
        // skipping its files.
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(LATCH_SOURCE_DIR) / top)) {
            const std::string file = entry.path().lexically_relative(LATCH_SOURCE_DIR);
            if (!file.ends_with(".h") && !file.ends_with(".cpp")) continue;
            std::ifstream source(entry.path());
            for (std::string line; std::getline(source, line);) {
                EXPECT_TRUE(allowed(file, line)) << file << " may not use: " << line;
            }
        }
    }
}

}  // namespace
