#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "shell/device.h"
#include "shell/settings.h"

namespace shell {

/// Every level's seconds and score, how many levels are open, and what of that is saved.
/// A count is never reset, and a saved score or count is never replaced.
class ScoreBook {
public:
    /// Takes up what the store holds.
    explicit ScoreBook(SaveStore& sharedObj);

    /// Levels 1 to this one are open.
    [[nodiscard]] int selectCnt() const { return selectCnt_; }
    [[nodiscard]] std::int32_t timeCount(int level) const { return timeCount_.at(level); }
    [[nodiscard]] std::int32_t gameScore(int level) const { return gameScore_.at(level); }
    /// The count as minutes and seconds, each of two digits or more.
    [[nodiscard]] std::string min(int level) const;
    [[nodiscard]] std::string sec(int level) const;

    /// Counts one second.
    void timerFunc(int level);
    /// Scores the level from its count: the fewer seconds, the more points.
    void score(int level);
    /// Opens the level after `lev`, saves every score and count that has not been saved yet, and
    /// puts the others back to their saved values.
    void incFunc(int lev);

private:
    /// Indexed by level number.
    using PerLevel = std::array<std::int32_t, levelCount + 1>;

    [[nodiscard]] std::optional<std::int32_t> saved(const std::string& key) const;
    [[nodiscard]] PerLevel savedPerLevel(const std::string& family) const;
    void openLevelAfter(int lev);
    void keepFirst(const std::string& family, PerLevel& values);

    SaveStore& sharedObj_;
    int selectCnt_;
    PerLevel gameScore_;
    PerLevel timeCount_;
};

}  // namespace shell
