/*
 * Turns route text into lines, words and numbers, and puts words together again for messages.
 * readLines drops comments and blank lines but keeps each line's place; wordsOf and split cut text
 * up, and the number readers throw BadLine unless the whole word is a number.
 */
#include "tools/playtest/words.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tools/playtest/failure.h"

namespace playtest {
namespace {

template <typename Number>
bool parse(const std::string& word, Number& value) {
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // The whole word has to be used up, so 12a fails, as does a number too large for its type.
    return error == std::errc{} && end == last;
}

}  // namespace

std::vector<Line> readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A directory can open as a stream on some systems, so it needs its own test.
    if (!in || std::filesystem::is_directory(file)) throw BadLine("cannot read " + file.string());
    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Counts skipped lines too, so that places match the file.
        ++number;
        text = withoutComment(text);
        if (wordsOf(text).empty()) continue;
        lines.push_back({file.string() + ':' + std::to_string(number), text});
    }
    return lines;
}

std::string withoutComment(const std::string& line) {
    return line.substr(0, line.find('#'));
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept: a,,b gives three, and an empty text gives one.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(Words words, std::string_view separator) {
    std::string text;
    for (const std::string& word : words) {
        // Compares addresses, not text, so a later word equal to the first still gets its
        // separator.
        if (&word != words.data()) text += separator;
        text += word;
    }
    return text;
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

int wholeNumber(const std::string& word) {
    int value = 0;
    if (!parse(word, value) || value < 0) throw BadLine(inQuotes(word) + " is not a whole number");
    return value;
}

std::vector<int> wholeNumbers(Words words) {
    std::vector<int> values;
    for (const std::string& word : words) values.push_back(wholeNumber(word));
    return values;
}

double realNumber(const std::string& word) {
    double value = 0;
    // from_chars also reads inf and nan, which are refused here.
    if (!parse(word, value) || !std::isfinite(value)) {
        throw BadLine(inQuotes(word) + " is not a number");
    }
    return value;
}

}  // namespace playtest
