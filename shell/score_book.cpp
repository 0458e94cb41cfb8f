/*
 * Keeps seconds and scores in arrays indexed by level, and saves them under keys such as
 * gameScore7. The constructor loads what is saved, timerFunc() and score() change only the arrays,
 * and incFunc() writes to the store and flushes it. Where memory and store differ, the saved value
 * wins.
 */
#include "shell/score_book.h"

#include <algorithm>
#include <limits>

namespace shell {
namespace {

/// Finishing a level opens no further one once this many are open.
constexpr int mostLevelsEarned = 18;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

ScoreBook::ScoreBook(SaveStore& sharedObj)
    : sharedObj_(sharedObj),
      selectCnt_(saved("selectCnt").value_or(levelCount)),
      gameScore_(savedPerLevel("gameScore")),
      timeCount_(savedPerLevel("timeCount")) {}

std::string ScoreBook::min(int level) const {
    return twoDigits(timeCount(level) / 60);
}

std::string ScoreBook::sec(int level) const {
    return twoDigits(timeCount(level) % 60);
}

void ScoreBook::timerFunc(int level) {
    std::int32_t& seconds = timeCount_.at(level);
    // Stops at the largest value, as going past it would be undefined behaviour.
    if (seconds < std::numeric_limits<std::int32_t>::max()) ++seconds;
}

void ScoreBook::score(int level) {
    const std::int32_t seconds = timeCount(level);
    // Zero seconds score 0 instead of dividing by zero. Otherwise 80 seconds give 62500 points,
    // any fraction being cut off.
    gameScore_.at(level) = seconds == 0 ? 0 : static_cast<std::int32_t>(50000.0 / seconds * 100);
}

void ScoreBook::incFunc(int lev) {
    openLevelAfter(lev);
    keepFirst("gameScore", gameScore_);
    keepFirst("timeCount", timeCount_);
    sharedObj_.flush();
}

// The game never saves a 0. Believing one would lock every level, or pin a score at 0 for good.
std::optional<std::int32_t> ScoreBook::saved(const std::string& key) const {
    const auto value = sharedObj_.get(key);
    // An empty optional compares less than 0, so a missing key gives nullopt as well.
    return value > 0 ? value : std::nullopt;
}

ScoreBook::PerLevel ScoreBook::savedPerLevel(const std::string& family) const {
    PerLevel values{};
    for (int level = 1; level <= levelCount; ++level) {
        values[level] = saved(family + std::to_string(level)).value_or(0);
    }
    return values;
}

void ScoreBook::openLevelAfter(int lev) {
    if (selectCnt_ >= mostLevelsEarned) return;
    // The larger number wins: finishing level 2 with 9 open leaves 9 open.
    selectCnt_ = std::max(saved("selectCnt").value_or(selectCnt_), lev + 1);
    sharedObj_.set("selectCnt", selectCnt_);
}

// A level saved at 50 seconds and 100000 points goes back to these, even if a replay has brought
// it to 80 and 62500.
void ScoreBook::keepFirst(const std::string& family, PerLevel& values) {
    for (int level = 1; level <= levelCount; ++level) {
        if (values[level] == 0) continue;
        const std::string key = family + std::to_string(level);
        values[level] = saved(key).value_or(values[level]);
        sharedObj_.set(key, values[level]);
    }
}

}  // namespace shell
