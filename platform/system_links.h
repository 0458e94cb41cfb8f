#pragma once

#include <string>
#include <utility>

#include "shell/device.h"

namespace platform {

/// Hands https, http and market addresses to the system's opener, without a shell and without
/// waiting for it. Any other address, or a missing opener, gives a warning.
class SystemLinks : public shell::LinkOpener {
public:
    explicit SystemLinks(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    void open(const std::string& address) override;

private:
    std::string opener_;
};

}  // namespace platform
