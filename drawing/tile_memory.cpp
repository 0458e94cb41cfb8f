#include "drawing/tile_memory.h"

#include <sys/mman.h>

#include <new>

namespace drawing {
namespace {

constexpr std::size_t hugePage = 2 << 20;
constexpr std::size_t blockBytes = 16 * hugePage;  // What is not touched yet costs nothing.
constexpr std::size_t slotsInBlock = blockBytes / sizeof(TileMemory::Pixels);

}  // namespace

TileMemory::Slot TileMemory::take() {
    const std::scoped_lock lock(mutex_);
    if (idle_.empty()) grow();
    Slot slot(idle_.back(), {this});
    idle_.pop_back();
    return slot;
}

void TileMemory::GiveBack::operator()(Pixels* pixels) const {
    const std::scoped_lock lock(memory->mutex_);
    memory->idle_.push_back(pixels);
}

void TileMemory::grow() {
    Pixels* block =
        blocks_.emplace_back(static_cast<Pixels*>(std::aligned_alloc(hugePage, blockBytes))).get();
    if (!block) throw std::bad_alloc();
    madvise(block, blockBytes, MADV_HUGEPAGE);     // Only a hint: ordinary pages do too.
    idle_.reserve(blocks_.size() * slotsInBlock);  // So that giving back cannot fail.
    for (std::size_t i = slotsInBlock; i-- > 0;) idle_.push_back(block + i);
}

}  // namespace drawing
