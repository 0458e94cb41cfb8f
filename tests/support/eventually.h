#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace support {

/// Whether the condition comes true. The patience is for a busy machine: only failures use it up.
inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace support
