#pragma once

#include <stdexcept>

namespace playtest {

/// A command could not be done, or what it expected is not so. The game itself may be sound.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A command, or a line of a guide, is not written properly.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game misbehaved: a child, label or frame was missing, or something that must always hold
/// does not.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
