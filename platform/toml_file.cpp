#include "platform/toml_file.h"

#include <string>
#include <string_view>

namespace platform {
namespace {

/// The parser follows nested keys, tables and arrays on the stack, so a key of tens of thousands
/// of dotted parts overflows it. Each step deeper takes a dot or an opening bracket, so refusing
/// files with more of them than this bounds the depth, without reading TOML ourselves. Real files
/// hold a few hundred at most.
constexpr std::size_t mostDotsAndBrackets = 10'000;

void refuseDeepNesting(const std::filesystem::path& file, std::string_view text) {
    std::size_t line = 1;
    std::size_t marks = 0;
    for (const char c : text) {
        if (c == '\n') ++line;
        if ((c == '.' || c == '[' || c == '{') && ++marks > mostDotsAndBrackets) {
            throw FileError(file.string() + ':' + std::to_string(line) + ": more than " +
                            std::to_string(mostDotsAndBrackets) +
                            " dots and brackets, so keys or values may nest too deeply");
        }
    }
}

}  // namespace

toml::table readToml(const std::filesystem::path& file) {
    const std::string text = readFile(file, largestTomlFile);
    refuseDeepNesting(file, text);
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        throw FileError(file.string() + ':' + std::to_string(error.source().begin.line) + ": " +
                        std::string(error.description()));
    }
}

}  // namespace platform
