/*
 * Compares an address's scheme with a short list and, if it is there, starts the opener with the
 * address as its single argument.
 */
#include "platform/system_links.h"

#include <glib.h>

#include <array>
#include <string_view>

#include "platform/log.h"

namespace platform {
namespace {

bool mayOpen(const std::string& address) {
    const char* found = g_uri_peek_scheme(address.c_str());  // In lower case.
    // Without a valid scheme GLib returns null, which becomes an empty view and is refused.
    const std::string_view scheme = found ? found : "";
    return scheme == "https" || scheme == "http" || scheme == "market";
}

}  // namespace

void SystemLinks::open(const std::string& address) {
    if (!mayOpen(address)) {
        logLine("not opening \"" + address + "\": only https, http and market addresses are");
        return;
    }
    // The argument list takes writable characters, so the constant address is copied.
    std::string argument = address;
    std::array<char*, 3> command{opener_.data(), argument.data(), nullptr};
    g_autoptr(GError) error = nullptr;
    if (!g_spawn_async(nullptr, command.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                       nullptr, &error)) {
        logLine("cannot open " + address + ": " + error->message);
    }
}

}  // namespace platform
