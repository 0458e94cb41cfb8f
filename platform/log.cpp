#include "platform/log.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace platform {

void logLine(std::string_view message) {
    std::string line = "latch-and-ladle: " + std::string(message);
    std::ranges::replace(line, '\n', ' ');
    std::cerr << line + '\n';  // One write, so that the lines of two threads do not mix.
}

}  // namespace platform
