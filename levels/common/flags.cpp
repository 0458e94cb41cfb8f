/*
 * Keeps one Boolean for each declared name in a sorted map. Declaring adds a name as false, while
 * reading or setting an absent name calls `onUnknown_` and adds nothing.
 */
#include "levels/common/flags.h"

#include <algorithm>

namespace levels {

std::string Flag::name() const {
    return std::string(prefix_) + (number_ > 0 ? std::to_string(number_) : "");
}

Flags::Flags(std::function<void(const std::string&)> onUnknown)
    : onUnknown_(std::move(onUnknown)) {}

void Flags::declare(Flag flag) {
    // Declaring a flag again keeps its present value, since emplace leaves an existing key alone.
    if (!flag.isNone()) values_.emplace(flag.name(), false);
}

void Flags::declare(FlagBank bank) {
    // A count of 0 gives a single pass with n = 0, whose name has no number; a count of 12 runs
    // from 1 to 12.
    for (int n = std::min(bank.count, 1); n <= bank.count; ++n) declare(Flag{bank.prefix, n});
}

bool Flags::isSet(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) onUnknown_(std::string(name));
    return found != values_.end() && found->second;
}

std::vector<std::string> Flags::allSet() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : values_) {
        if (value) names.push_back(name);
    }
    return names;
}

void Flags::set(Flag flag, bool value) {
    if (flag.isNone()) return;
    if (const auto found = values_.find(flag.name()); found != values_.end()) {
        found->second = value;
    } else {
        onUnknown_(flag.name());
    }
}

}  // namespace levels
