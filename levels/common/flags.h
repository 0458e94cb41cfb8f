#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

/// One of a level's Booleans. Flag{"use12"} and Flag{"use", 12} are the same flag; Flag{} is none.
class Flag {
public:
    constexpr Flag() = default;
    constexpr explicit Flag(std::string_view prefix, int number = 0)
        : prefix_(prefix), number_(number) {}

    [[nodiscard]] std::string name() const;
    [[nodiscard]] constexpr bool isNone() const { return prefix_.empty(); }

private:
    std::string_view prefix_;
    int number_ = 0;
};

/// A thing that can be taken. Its number ties together its pick-up clip, its icon and its flag.
struct Item {
    int id = 0;

    auto operator<=>(const Item&) const = default;
};

/// {"use", 12} declares `use1` to `use12`; {"pc"} declares that one flag.
struct FlagBank {
    std::string_view prefix;
    int count = 0;
};

/// The progress of one play. Every flag is declared, so that a misspelt one cannot go unnoticed.
class Flags {
public:
    /// `onUnknown` hears of every use of an undeclared name.
    explicit Flags(std::function<void(const std::string&)> onUnknown);

    /// Flags start false.
    void declare(Flag flag);
    void declare(FlagBank bank);

    [[nodiscard]] bool known(std::string_view name) const { return values_.contains(name); }
    [[nodiscard]] bool isSet(std::string_view name) const;
    /// False for no flag.
    [[nodiscard]] bool isSet(Flag flag) const { return !flag.isNone() && isSet(flag.name()); }
    /// The names of the flags that are set.
    [[nodiscard]] std::vector<std::string> allSet() const;

    /// Does nothing for no flag.
    void set(Flag flag, bool value = true);

private:
    std::map<std::string, bool, std::less<>> values_;
    std::function<void(const std::string&)> onUnknown_;
};

}  // namespace levels
