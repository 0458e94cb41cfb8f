#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace nature {

/// Puts numbers in a random order. The same seed gives the same orders on every platform.
///
/// The shuffle is not uniform: at each pick the first and last of the remaining entries are half
/// as likely as the others.
class randomNumber {
public:
    explicit randomNumber(std::uint32_t seed) : engine_(seed) {}

    /// Each integer from `lo` to `hi` once; nothing if `hi` is below `lo`.
    std::vector<int> generateRandom(int lo, int hi);

    /// The elements of `values`, without a leading 0, which is a table's unused first entry.
    std::vector<int> randomize(const std::vector<int>& values);

private:
    std::mt19937 engine_;
};

}  // namespace nature
