/*
 * Tests how readSettings() joins the file in the asset folder with an optional second one. The
 * first tests cover the shipped values and the merging of two files; the others write a faulty
 * text, read it and compare the error. Errors are expected to start with the path of the file at
 * fault and to name the key, so that a publisher can find the place.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include "tests/support/temp_dir.h"

namespace app {
namespace {

using namespace testing;

const std::string shippedAssets = LATCH_SOURCE_DIR "/assets";
// 22 characters and 42 zeros make the 64 that a digest needs, with letters of both cases to show
// that either is taken.
const std::string digest = "0123456789abcdefABCDEF" + std::string(42, '0');

TEST(Settings, ShipEmpty) {
    const auto [shell, caFile] = readSettings(shippedAssets, {});
    // The joined text is empty only if all eight parts are.
    EXPECT_EQ(shell.appID + shell.bannerID + shell.fullID + shell.videoID + shell.nativeID +
                  shell.rateLink + shell.moreGamesLink + shell.makerSearchLink,
              "");
    EXPECT_THAT(shell.walkthroughLinks, IsEmpty());
    EXPECT_THAT(shell.modules, IsEmpty());
    EXPECT_EQ(caFile, std::nullopt);
}

TEST(Settings, AreReplacedKeyByKeyWithPathsTakenFromEachFile) {
    const support::TempDir folder;
    folder.write("settings.toml", R"(
        adverts = {banner = "banner.svg", interstitial = "full.svg", rewarded_video = "video.svg"}
        links = {rate = "market://a", more_games = "https://b", walkthroughs.20 = "https://c"}
        modules.12 = {url = "https://old", sha256 = ")" +
                                      digest + "\"}");
    // Lies in a folder of its own, so that a relative path shows which file it was resolved
    // against.
    const auto mine = folder.write("mine/mine.toml", R"(
        adverts = {interstitial = "/full.png", rewarded_video = ""}
        links = {rate = "market://d", walkthroughs.1 = "https://e"}
        modules = {ca_file = "ca.pem", 12.url = "https://new"})");

    const auto [shell, caFile] = readSettings(folder.path(), mine);
    EXPECT_EQ(shell.bannerID, folder.path() / "banner.svg");
    // An absolute path stays as it is.
    EXPECT_EQ(shell.fullID, "/full.png");
    EXPECT_EQ(shell.videoID, "");
    EXPECT_EQ(shell.rateLink, "market://d");
    EXPECT_EQ(shell.moreGamesLink, "https://b");
    EXPECT_THAT(shell.walkthroughLinks, ElementsAre(Pair(1, "https://e"), Pair(20, "https://c")));
    // The address comes from the second file and the digest from the first, so tables are merged
    // key by key even within one module.
    EXPECT_THAT(shell.modules, ElementsAre(Pair(12, FieldsAre("https://new", digest))));
    EXPECT_EQ(caFile, folder.path() / "mine/ca.pem");
}

TEST(Settings, ErrorsNameTheFileAndTheKey) {
    // Level 21 is past the last level, and modules exist only from level 11 on. The three bad
    // digests have 63 characters, 65 characters, and 64 with one that is not hexadecimal. The text
    // that is not TOML stands on the third line, hence the 3 in its message.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"colour = 'red'", "colour: unknown key"},
        {"[advert]", "advert: unknown key"},
        {"[links]\nrat = ''", "links.rat: unknown key"},
        {"links.walkthroughs.21 = ''", "links.walkthroughs.21: unknown key"},
        {"[modules.10]", "modules.10: unknown key"},
        {"[modules.1]", "modules.1: unknown key"},
        {"links = 'https://a'", "links: must be a table"},
        {"adverts.banner = 5", "adverts.banner: must be a text"},
        {"modules.11.sha256 = '" + digest.substr(1) + "'", "modules.11.sha256: must be 64"},
        {"modules.11.sha256 = '0" + digest + "'", "modules.11.sha256: must be 64"},
        {"modules.11.sha256 = 'g" + digest.substr(1) + "'", "modules.11.sha256: must be 64"},
        {"modules.20.url = 'https://a'", "modules.20.url: needs a digest"},
        {"modules.15 = {url = 'http://a', sha256 = '" + digest + "'}",
         "modules.15.url: must start"},
        {"\n\nnot toml", "bad.toml:3:"},
    };
    const support::TempDir folder;
    for (const auto& [text, message] : cases) {
        const std::string file = folder.write("bad.toml", text);
        EXPECT_THAT([&] { readSettings(shippedAssets, file); },
                    ThrowsMessage<SettingsError>(AllOf(StartsWith(file), HasSubstr(message))));
    }
    // A file that is asked for by name must exist; it is not skipped quietly.
    EXPECT_THAT([&] { readSettings(shippedAssets, "absent.toml"); },
                ThrowsMessage<SettingsError>(HasSubstr("absent.toml")));
}

TEST(Settings, TakeOnlyWholeHttpsAddressesForModules) {
    // As written in the file, between double quotes.
    const std::vector<std::string> accepted{
        "https://example.com/porch.so",
        "https://127.0.0.1:8443/levels/porch.so?build=2",
        "https://[::1]/porch.so",
    };
    // The doubled backslashes reach the file as single ones, and TOML then turns the escapes into
    // real control characters. Port 99999 is over the limit of 65535.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"https://", "has no host"},
        {"https:///porch.so", "has no host"},
        {"https://:8443/porch.so", "has no host"},
        {"https://exa mple.com/porch.so", "must not hold spaces"},
        {"https://example.com/my porch.so", "must not hold spaces"},
        {"https://example.com/\\u0001porch.so", "must not hold control characters"},
        {"https://example.com/porch\\tso", "must not hold control characters"},
        {"https://example.com/porch.so\\u0000.txt", "must not hold control characters"},
        {"https://example.com:99999/porch.so", "is malformed"},
    };
    const support::TempDir folder;
    const std::string file = folder.path() / "mine.toml";
    const auto read = [&](const std::string& url) {
        // The address stands in double quotes because TOML reads escapes only there; single quotes
        // would keep the backslashes as text.
        folder.write("mine.toml", "[modules.11]\nsha256 = '" + digest + "'\nurl = \"" + url + '"');
        return readSettings(shippedAssets, file);
    };
    for (const std::string& url : accepted) {
        // An accepted address has to come back unchanged.
        EXPECT_THAT(read(url).shell.modules, ElementsAre(Pair(11, FieldsAre(url, digest))));
    }
    for (const auto& [url, why] : refused) {
        // Tests the start of the message, so the file, the key and the reason must come in this
        // order.
        EXPECT_THAT([&] { read(url); },
                    ThrowsMessage<SettingsError>(StartsWith(file + ": modules.11.url: " + why)))
            << url;
    }
}

}  // namespace
}  // namespace app
