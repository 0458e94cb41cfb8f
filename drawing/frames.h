#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace drawing {

/// A set of frames, which may run on to the last one before it is known which that is.
class Frames {
public:
    /// No timeline is longer.
    static constexpr int limit = 9999;

    /// Every frame.
    Frames() = default;
    explicit Frames(int only) : ranges_{{only, only}} {}
    /// Reads a list such as "2-4,7,9-"; nothing if it is malformed.
    static std::optional<Frames> parse(std::string_view text);

    [[nodiscard]] bool contains(int frame) const;
    [[nodiscard]] int highestNamed() const;
    /// Ascending.
    [[nodiscard]] std::vector<int> upTo(int last) const;

    /// The frames that are in both.
    Frames operator&(const Frames& other) const;
    bool operator==(const Frames&) const = default;

private:
    static constexpr int open = std::numeric_limits<int>::max();
    struct Range {
        int first;
        int last;

        bool operator==(const Range&) const = default;
    };

    std::vector<Range> ranges_{{1, open}};
};

}  // namespace drawing
