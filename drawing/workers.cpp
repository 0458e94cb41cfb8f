/*
 * Runs batches of indexed tasks on the calling thread and a few kept ones. A batch lives on the
 * stack of run and is listed in open_ while it has unstarted tasks. Threads claim indexes under
 * one mutex and release it while a task runs. run returns only when all its tasks have ended, so
 * no thread still uses the batch.
 */
#include "drawing/workers.h"

#include <algorithm>

namespace drawing {
namespace {

constexpr unsigned mostThreads = 6;  // The caller's included. More only cost memory.

}  // namespace

struct Workers::Batch {
    const std::function<void(std::size_t)>& task;
    std::size_t count;
    std::size_t started = 0;
    std::size_t ended = 0;
};

Workers::Workers() {
    // The caller counts as one, so 4 cores give 3 threads. hardware_concurrency may return 0,
    // which gives none, and the caller then does all the work.
    const unsigned count = std::min(std::thread::hardware_concurrency(), mostThreads);
    while (threads_.size() + 1 < count) {
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

void Workers::run(std::size_t count, const std::function<void(std::size_t)>& task) {
    if (count == 0) return;
    Batch batch{task, count};
    std::unique_lock lock(mutex_);
    open_.push_back(&batch);
    if (count > 1) workCame_.notify_all();
    while (batch.started < count) runNext(batch, lock);
    batchEnded_.wait(lock, [&] { return batch.ended == count; });
}

void Workers::runNext(Batch& batch, std::unique_lock<std::mutex>& lock) {
    const std::size_t index = batch.started++;
    // Once the last index is claimed the batch leaves the list, so nobody can claim an index
    // beyond count.
    if (batch.started == batch.count) std::erase(open_, &batch);
    lock.unlock();
    batch.task(index);
    lock.lock();
    if (++batch.ended == batch.count) batchEnded_.notify_all();
}

void Workers::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The newest batch comes first: an older one's task may be waiting for it.
    while (workCame_.wait(lock, stop, [this] { return !open_.empty(); })) {
        runNext(*open_.back(), lock);
    }
}

}  // namespace drawing
