/*
 * Loads every symbol of the real drawings, then feeds the library small broken files and checks
 * that each error names its place and its cause. In the table of mistakes, the content becomes the
 * symbol "main" of room/main.svg, which is why relative links start from the room folder.
 */
#include <filesystem>

#include "tests/drawing/svg_fixture.h"

namespace drawing {
namespace {

using Assets = SvgFixture;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Assets, EverySymbolOfEveryFileLoads) {
    const std::filesystem::path folder = LATCH_SOURCE_DIR "/assets";
    int symbols = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        try {
            // An error ends the loop over this file only, so one run reports a problem in each
            // broken file.
            for (const auto& symbol : library.symbolsIn(entry.path().lexically_relative(folder))) {
                library.symbol(symbol);
                ++symbols;
            }
        } catch (const display::AssetError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // Without this the test would pass even if the folder held no drawings at all.
    EXPECT_GT(symbols, 100);
}

TEST_F(Assets, AMistakeIsNamedWithItsFileAndId) {
    // Refers back to the symbol under test, so that using it closes a circle: main, back, main.
    addFile("kit/loop.svg", "<use id='back' href='../room/main.svg#main'/>");
    // Each entry pairs a drawing with words that the error must contain. Some are wrong only in
    // context: "3-2" runs backwards, a length of 2 is too short for a child on frame 3, and the
    // box has no second frame.
    const std::pair<std::string, std::string> mistakes[] = {
        {"<use href='#nothing'/>", "#nothing: no such id"},
        {"<use href='gone.svg#door'/>", "room/gone.svg: no such file"},
        {"<g data-frames='2'><path fill='url(#nothing)'/></g>", "#nothing: no such id"},
        {"<use href='../kit/loop.svg#back'/>", "circular"},
        {"<g id='main'/>", "used twice"},
        {"<g data-label='a'/><g data-label='a'/>", "\"a\" is used twice"},
        {"<g data-frames='0'/>", "data-frames"},
        {"<g data-frames='3-2'/>", "data-frames"},
        {"<g data-frames='1 2'/>", "data-frames"},
        {"<g data-name='a' data-length='2'><g data-frames='3'/></g>", "data-length"},
        {"<g data-play='twice'/>", "data-play"},
        {"<use href='#box' data-still='2'/>", "no frame \"2\""},
        {"<g clip-path='url(#crop)'><g data-name='lid'/></g>", "\"lid\""},
        {"<svg><use href='#box' data-name='lid'/></svg>", "\"lid\""},
        {"<g><path/><path transform='scale(2'/></g>", "transform"},
        {"<image href='photo.png'/>", "data:"},
        {"<filter/>", "<filter>"},
        {"<path style='fill red'/>", "fill red"},
    };
    for (const auto& [content, complaint] : mistakes) {
        // The second text supplies the crop and the box that several entries refer to.
        EXPECT_THAT([&] { load(content, "<clipPath id='crop'/><g id='box'/>"); },
                    ThrowsMessage<display::AssetError>(
                        AllOf(HasSubstr("room/main.svg#"), HasSubstr(complaint))))
            << content;
    }
}

TEST_F(Assets, AFileThatCannotBeReadIsNamed) {
    const auto failsWith = [](const char* text) {
        return ThrowsMessage<display::AssetError>(HasSubstr(text));
    };
    EXPECT_THAT([&] { library.symbol("gone.svg#door"); }, failsWith("gone.svg#door"));
    EXPECT_THAT([&] { library.symbol("kit/kit.svg#gone"); }, failsWith("kit/kit.svg#gone"));
    EXPECT_THAT([&] { addFile("torn.svg", "\n<g>"); }, failsWith("torn.svg:2"));
    // A selector that describes nesting is refused, and the message has to quote it.
    EXPECT_THAT([&] { addFile("css.svg", "<style>g path {}</style>"); }, failsWith("g path"));
}

}  // namespace
}  // namespace drawing
