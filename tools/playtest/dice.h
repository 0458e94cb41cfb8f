#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

namespace playtest {

/// Chance that falls the same way with every standard library, which its distributions do not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    /// From 0 to `limit` - 1.
    int below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
    bool chance(int percent) { return below(100) < percent; }
    int oneOf(std::initializer_list<int> values) { return values.begin()[below(values.size())]; }

    template <typename T>
    void shuffle(std::vector<T>& values) {
        for (std::size_t n = values.size(); n > 1; --n) std::swap(values[n - 1], values[below(n)]);
    }

private:
    std::mt19937 engine_;
};

}  // namespace playtest
