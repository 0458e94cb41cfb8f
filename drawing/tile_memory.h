#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "drawing/grid.h"

namespace drawing {

/// Hands out room for the pixels of one cell at a time, to any thread, and uses it again when it
/// comes back. It asks the system for huge pages: touching a screenful of ordinary ones for the
/// first time can take longer than drawing the screen.
class TileMemory {
public:
    using Pixels = std::array<std::uint32_t, std::size_t{Cell::side} * Cell::side>;
    struct GiveBack {
        TileMemory* memory;
        void operator()(Pixels* pixels) const;
    };
    /// Must not outlive the memory that it came from.
    using Slot = std::unique_ptr<Pixels, GiveBack>;

    /// The pixels are not cleared.
    Slot take();

private:
    struct Free {
        void operator()(Pixels* block) const { std::free(block); }
    };

    void grow();

    std::mutex mutex_;
    std::vector<std::unique_ptr<Pixels, Free>> blocks_;
    std::vector<Pixels*> idle_;  // The last is taken first.
};

}  // namespace drawing
