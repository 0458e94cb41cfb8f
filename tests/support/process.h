#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace support {

/// Another program, running in an empty folder. It never outlives this, nor the test.
class Process {
public:
    /// The command goes to env(1), so it may begin with `-u NAME` and `NAME=value`.
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for the end. Nothing if it does not come; 128 + the signal if one caused it.
    std::optional<int> exitStatus();
    /// Asks it to end, and waits.
    std::optional<int> terminate();

    /// What it has written so far.
    [[nodiscard]] std::string output() const { return folder_.read("out"); }
    [[nodiscard]] std::string errors() const { return folder_.read("err"); }

private:
    TempDir folder_;
    pid_t pid_ = 0;
    std::optional<int> status_;
};

}  // namespace support
