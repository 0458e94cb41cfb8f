#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Routes and guides are lines of words.
namespace playtest {

using Words = std::span<const std::string>;

struct Line {
    std::string place;  ///< "FILE:LINE", for messages.
    std::string text;   ///< Without its comment.
};

/// The lines that hold more than a comment. Throws BadLine if the file cannot be read.
std::vector<Line> readLines(const std::filesystem::path& file);

std::string withoutComment(const std::string& line);
std::vector<std::string> wordsOf(const std::string& text);
/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(Words words, std::string_view separator = " ");
std::string inQuotes(std::string_view text);

/// Throws BadLine unless the word is a whole number from 0 up.
int wholeNumber(const std::string& word);
std::vector<int> wholeNumbers(Words words);
/// Throws BadLine unless the word is a finite number.
double realNumber(const std::string& word);

}  // namespace playtest
