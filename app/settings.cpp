/*
 * Reads the settings files into a flat map of dotted keys, then checks the result and converts it
 * to typed settings. The map starts out holding every permitted key with an empty value, so it
 * serves both as the list of known keys and as the store. Files are laid over it in turn, and each
 * value remembers the file that set it, so that a later complaint can name the right one.
 * Addresses and digests are checked after the last file is in.
 */
#include "app/settings.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "platform/files.h"
#include "platform/toml_file.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A SHA-256 digest has 32 bytes, written as two hexadecimal digits each.
constexpr std::size_t digestLength = 64;

// An empty value means that the setting is not set. A path is resolved when it is assigned, while
// the folder of its file is still known.
struct Entry {
    bool isPath = false;
    std::string value;
    fs::path file;  // Where the value was set.
};

/// Every setting that there is, by its dotted key.
using Entries = std::map<std::string, Entry>;

std::string walkthroughKey(int level) {
    return "links.walkthroughs." + std::to_string(level);
}

std::string moduleKey(int level, const std::string& field) {
    return "modules." + std::to_string(level) + '.' + field;
}

// A key missing here is refused in files as unknown, and toSettings() would throw on looking it
// up, so a new setting must be added in both places.
Entries emptyEntries() {
    Entries entries{
        {"adverts.app", {}},
        {"adverts.banner", {.isPath = true}},
        {"adverts.interstitial", {.isPath = true}},
        {"adverts.rewarded_video", {.isPath = true}},
        {"adverts.native", {}},
        {"links.rate", {}},
        {"links.more_games", {}},
        {"links.maker_search", {}},
        {"modules.ca_file", {.isPath = true}},
    };
    for (int level = 1; level <= shell::levelCount; ++level) {
        entries[walkthroughKey(level)] = {};
        // Levels below the first module level get no module keys, so a file that sets one for them
        // is refused.
        if (level < shell::firstModuleLevel) continue;
        entries[moduleKey(level, "url")] = {};
        entries[moduleKey(level, "sha256")] = {};
    }
    return entries;
}

[[noreturn]] void refuse(const fs::path& file, const std::string& key, const std::string& why) {
    throw SettingsError(file.string() + ": " + key + ": " + why);
}

// Tables have no entries of their own; one exists if some key lies beneath it. For "links" the
// search lands on "links.maker_search", which matches. For "link" it lands there too, but the
// added dot makes the prefix "link." fail.
bool isTable(const Entries& entries, const std::string& key) {
    const auto first = entries.lower_bound(key + '.');
    return first != entries.end() && first->first.starts_with(key + '.');
}

// In /etc/game/my.toml the path "ca.pem" becomes /etc/game/ca.pem, while an absolute path replaces
// the folder altogether. An empty value stays empty, so that an override can clear a path.
void assign(Entry& entry, const std::string& value, const fs::path& file) {
    const bool resolve = entry.isPath && !value.empty();
    entry.value = resolve ? (fs::absolute(file).parent_path() / value).string() : value;
    entry.file = file;
}

// Descends through nested tables, extending the prefix: "rate" inside [links] is looked up as
// "links.rate". Keys that the file leaves out keep the value they had.
void readTable(Entries& entries, const toml::table& table, const std::string& prefix,
               const fs::path& file) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (entries.contains(key)) {
            if (!node.is_string()) refuse(file, key, "must be a text in quotes");
            assign(entries.at(key), node.as_string()->get(), file);
        } else if (isTable(entries, key)) {
            if (!node.is_table()) refuse(file, key, "must be a table");
            readTable(entries, *node.as_table(), key + '.', file);
        } else {
            refuse(file, key, "unknown key");
        }
    }
}

void readInto(Entries& entries, const fs::path& file) {
    try {
        readTable(entries, platform::readToml(file), "", file);
    } catch (const platform::FileError& error) {
        throw SettingsError(error.what());
    }
}

/// Why a download could not go to `address`, which starts with https://, as it is written; nothing
/// if it could.
std::optional<std::string> addressFault(const std::string& address) {
    // curl refuses these too, but says less; and it would see the address only up to a NUL.
    const auto isControl = [](unsigned char c) { return std::iscntrl(c) != 0; };
    if (std::ranges::any_of(address, isControl)) return "must not hold control characters";
    if (address.find(' ') != std::string::npos) return "must not hold spaces";

    // The deleter frees the handle on whichever return is taken.
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    if (!url) throw std::bad_alloc();
    const CURLUcode fault = curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0);
    if (fault == CURLUE_NO_HOST) return "has no host";
    if (fault != CURLUE_OK) return std::string("is malformed: ") + curl_url_strerror(fault);
    char* host = nullptr;
    // curl allocates the host string, so it must go back through curl_free(), which accepts null.
    const bool hasHost =
        curl_url_get(url.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && host && *host != '\0';
    curl_free(host);
    // With a third slash, curl takes the start of the path for the host.
    if (!hasHost || address.starts_with("https:///")) return "has no host";
    return std::nullopt;
}

// The unsigned char matters: isxdigit() is undefined for negative values, which a plain char may
// hold.
bool isDigest(const std::string& text) {
    return text.size() == digestLength &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Gives nothing for a level without an address. An address must come with a digest, but a digest
// alone is accepted and has no effect.
std::optional<shell::ModuleSource> moduleSource(const Entries& entries, int level) {
    const std::string urlKey = moduleKey(level, "url");
    const std::string digestKey = moduleKey(level, "sha256");
    const Entry& url = entries.at(urlKey);
    const Entry& digest = entries.at(digestKey);

    // Checked before the address, so a malformed digest is reported even for a level that has no
    // address.
    if (!digest.value.empty() && !isDigest(digest.value)) {
        refuse(digest.file, digestKey, "must be 64 hexadecimal characters");
    }
    if (url.value.empty()) return std::nullopt;
    if (!url.value.starts_with("https://")) refuse(url.file, urlKey, "must start with https://");
    if (const auto fault = addressFault(url.value)) {
        refuse(url.file, urlKey, *fault);
    }
    if (digest.value.empty()) refuse(url.file, urlKey, "needs a digest in " + digestKey);
    return shell::ModuleSource{url.value, digest.value};
}

Settings toSettings(const Entries& entries) {
    const auto text = [&](const std::string& key) { return entries.at(key).value; };
    Settings settings{.shell = {
                          .appID = text("adverts.app"),
                          .bannerID = text("adverts.banner"),
                          .fullID = text("adverts.interstitial"),
                          .videoID = text("adverts.rewarded_video"),
                          .nativeID = text("adverts.native"),
                          .rateLink = text("links.rate"),
                          .moreGamesLink = text("links.more_games"),
                          .makerSearchLink = text("links.maker_search"),
                      }};
    for (int level = 1; level <= shell::levelCount; ++level) {
        const std::string link = text(walkthroughKey(level));
        if (!link.empty()) settings.shell.walkthroughLinks[level] = link;
    }
    // Must start at the first module level, since moduleSource() looks up keys that do not exist
    // for earlier ones.
    for (int level = shell::firstModuleLevel; level <= shell::levelCount; ++level) {
        if (const auto source = moduleSource(entries, level)) {
            settings.shell.modules[level] = *source;
        }
    }
    if (const std::string file = text("modules.ca_file"); !file.empty()) settings.caFile = file;
    return settings;
}

}  // namespace

// The checks run on the merged entries, so the address and digest of a module may come from
// different files, and an override can drop a shipped module by setting its url to "".
Settings readSettings(const fs::path& assets, const fs::path& overrides) {
    Entries entries = emptyEntries();
    readInto(entries, assets / "settings.toml");
    if (!overrides.empty()) readInto(entries, overrides);
    return toSettings(entries);
}

}  // namespace app
