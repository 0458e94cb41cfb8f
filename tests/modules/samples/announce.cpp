#include <cstdio>

namespace {

/// Runs as soon as the library is opened, which lets a test see that downloaded code has run.
[[gnu::constructor]] void announce() {
    std::fputs("module code ran\n", stderr);
}

}  // namespace
