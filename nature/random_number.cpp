/*
 * Shuffles by moving entries from a shrinking pool; both methods advance the same engine, so
 * earlier calls affect later orders.
 */
#include "nature/random_number.h"

#include <cmath>

namespace nature {

std::vector<int> randomNumber::generateRandom(int lo, int hi) {
    std::vector<int> pool;
    // The wider counter can pass the largest int, so the loop ends even when hi is that.
    for (std::int64_t value = lo; value <= hi; ++value) pool.push_back(static_cast<int>(value));

    std::vector<int> order;
    while (!pool.empty()) {
        // The standard's distributions differ between libraries; the engine itself does not.
        const double unit = std::ldexp(static_cast<double>(engine_()), -32);
        // With three left, a unit below 0.25 takes the first, and one from 0.75 the last.
        const auto pick = pool.begin() + std::lround(unit * static_cast<double>(pool.size() - 1));
        order.push_back(*pick);
        pool.erase(pick);
    }
    return order;
}

std::vector<int> randomNumber::randomize(const std::vector<int>& values) {
    // An empty table asks for 0 to -1, which yields nothing.
    const int first = !values.empty() && values.front() == 0 ? 1 : 0;
    std::vector<int> shuffled = generateRandom(first, static_cast<int>(values.size()) - 1);
    for (int& entry : shuffled) entry = values[entry];
    return shuffled;
}

}  // namespace nature
