#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace drawing {

/// Keeps values. Trimming it to its budget of bytes forgets those that have gone unused longest.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t budget) : budget_(budget) {}

    /// Null if absent. What this and add() return lasts until the next trim().
    const Value* find(const Key& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return nullptr;
        byUse_.splice(byUse_.begin(), byUse_, found->second.use);
        return &found->second.value;
    }

    /// The key must be absent.
    const Value& add(Key key, Value value, std::size_t bytes) {
        bytes += bookkeeping;
        auto& [keptKey, entry] =
            *entries_.emplace(std::move(key), Entry{std::move(value), bytes}).first;
        entry.use = byUse_.insert(byUse_.begin(), &keptKey);
        bytes_ += bytes;
        return entry.value;
    }

    void trim() {
        while (bytes_ > budget_) forgetOldest();
    }

    [[nodiscard]] std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Value value;
        std::size_t bytes;
        typename std::list<const Key*>::iterator use;
    };
    static constexpr std::size_t bookkeeping = sizeof(Key) + sizeof(Entry) + 8 * sizeof(void*);

    void forgetOldest() {
        const auto oldest = entries_.find(*byUse_.back());
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
        byUse_.pop_back();
    }

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::unordered_map<Key, Entry, Hash> entries_;
    std::list<const Key*> byUse_;  // The most recently used comes first.
};

}  // namespace drawing
