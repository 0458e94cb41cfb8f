#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace drawing {

/// A few threads that sleep until there is work to share. They are kept, since a new thread has to
/// load the fonts again and works in memory that is slow to touch for the first time.
class Workers {
public:
    Workers();

    /// What `job` makes of each item, in the items' order. The calling thread takes part, and a job
    /// may share out work of its own. All have ended before the first one's exception is passed on.
    template <typename Item, typename Job>
    auto map(const std::vector<Item>& items, const Job& job) {
        using Result = std::invoke_result_t<Job, const Item&>;
        std::vector<std::packaged_task<Result()>> tasks;
        std::vector<std::future<Result>> futures;
        for (const Item& item : items) {
            futures.push_back(tasks.emplace_back([&] { return job(item); }).get_future());
        }
        run(tasks.size(), [&](std::size_t index) { tasks[index](); });

        std::vector<Result> results;
        results.reserve(futures.size());
        for (auto& future : futures) results.push_back(future.get());
        return results;
    }

private:
    struct Batch;

    /// Calls `task`, which must not throw, with every index below `count`.
    void run(std::size_t count, const std::function<void(std::size_t)>& task);
    void runNext(Batch& batch, std::unique_lock<std::mutex>& lock);
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any workCame_;
    std::condition_variable batchEnded_;
    std::vector<Batch*> open_;           // Those with tasks that nobody has started.
    std::vector<std::jthread> threads_;  // Last, so that they end before the rest does.
};

}  // namespace drawing
