// The whole game, played by taps, downloading its levels from a real server.

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "platform/modules/download.h"
#include "platform/modules/sha256.h"
#include "shell/screens.h"
#include "tests/app/twin.h"
#include "tests/modules/web_server.h"
#include "tests/support/eventually.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using platform::sha256;
using shell::ModuleSource;
using testing::HasSubstr;
using testing::StartsWith;

// The root of a level has no name.
const std::string exampleDoor = "cont_mc..door";
const std::string probeClip = "cont_mc..probe";

/// What the sample modules write to standard error as soon as any of their code runs.
const std::string codeRan = "module code ran\n";
// 64 << 20 is 67,108,864 bytes. A module of exactly this size must still load, and one byte more
// must be refused.
constexpr std::size_t sizeCap = 64 << 20;

std::string bytesOf(const char* file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Still a module that loads.
std::string padded(std::string module, std::size_t size) {
    // Growing a string this way appends zero bytes, so the module's own bytes keep their offsets.
    // A size below the module's would cut it instead.
    module.resize(size);
    return module;
}

// Only what is written to standard error while the action runs is returned. Captures can't be
// nested, so an action must not start one of its own.
std::string errorOutputOf(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

/// The web as the game sees it.
struct Web {
    WebServer trusted{"IP:127.0.0.1"};
    // Its certificate goes into the CA file, so only the host name can make a connection to it
    // fail.
    WebServer misnamed{"DNS:elsewhere.example"};  ///< Trusted too, but for another host.
    // Names the right host, but its certificate is left out of the CA file.
    WebServer untrusted{"IP:127.0.0.1"};
    WebServer plain;

    // The digest is taken from the very bytes that are served, so a source made here passes the
    // digest check, even when the bytes are no sound module.
    ModuleSource publish(const std::string& bytes) { return {trusted.serve(bytes), sha256(bytes)}; }
};

class Modules : public testing::Test {
protected:
    // Keeps a proxy set in the environment out of requests to the local servers. The last argument
    // replaces a value that is already there.
    static void SetUpTestSuite() { setenv("no_proxy", "127.0.0.1", 1); }

    /// Starts the game and goes to level select, which opens on levels 17 to 20.
    void start(const std::map<int, ModuleSource>& modules) {
        // Each level becomes a table of its own, such as [modules.20] with url and sha256. Single
        // quotes make TOML literal strings, in which a backslash in a path is no escape.
        std::string settings = "[modules]\nca_file = '" + caFile_.string() + "'\n";
        for (const auto& [level, source] : modules) {
            settings += "[modules." + std::to_string(level) + "]\nurl = '" + source.url +
                        "'\nsha256 = '" + source.sha256 + "'\n";
        }
        // The settings must be written before the game is made from their path.
        twin_.emplace(folder_.write("settings.toml", settings));
        tap("play_btn");
    }

    void choose(int level) { tap("coml.comlevel.levl" + std::to_string(level)); }

    // Downloads are delivered only while the game is pumped, so the condition pumps before it
    // asks. With no download under way it is met on the first try.
    void awaitDownload() {
        EXPECT_TRUE(support::eventually([this] {
            game().pump();
            return !game().downloading();
        }));
    }

    void play(int level) {
        choose(level);
        awaitDownload();
    }

    void leaveByOptions() {
        tap("options");
        tap("optionsPanel.levelSelectBtn");
        EXPECT_EQ(screen(), shell::screen::levelSelect);
    }

    void tap(const std::string& path) { twin_->tap(path); }
    // Moves the stage's clock instead of sleeping, so the 100 seconds of a case take no such time
    // to run.
    void wait(display::Duration time) { game().stage().clock().advance(time); }
    app::Game& game() { return twin_->game(); }
    shell::Mainclass& shell() { return game().shell(); }
    std::string_view screen() { return shell().root().currentLabel(); }
    // A path that leads to no clip counts as not shown, so a false result doesn't tell a hidden
    // clip from an absent one.
    bool shows(const std::string& path) {
        const display::Clip* clip = shell().root().find(path);
        return clip && clip->shown();
    }

    const std::string example_ = bytesOf(EXAMPLE_MODULE);
    const std::string probe_ = bytesOf(PROBE_MODULE);
    Web web_;
    support::TempDir folder_;
    // Members are initialised in the order of declaration, and this one needs both web_ and
    // folder_, so it must stay below them.
    std::filesystem::path caFile_ =
        folder_.write("ca.pem", web_.trusted.certificate() + web_.misnamed.certificate());
    // Declared last and so destroyed first: the game is gone before the servers and the folder
    // that it uses.
    std::optional<app::Twin> twin_;
};

TEST(Sha256, MatchesTheStandardsExample) {
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Two levels get the same module, which shows that time and score belong to the level that is
// played and not to the code.
TEST_F(Modules, TheExampleLoadsPlaysAndScoresAsAnyLevel) {
    start({{11, web_.publish(example_)}, {20, web_.publish(example_)}});
    const auto finish = [this](int level, std::chrono::seconds after, int score) {
        play(level);
        EXPECT_FALSE(shows("loader_mc"));
        wait(after);
        tap(exampleDoor);
        EXPECT_EQ(screen(), shell::screen::levelComplete);
        EXPECT_EQ(shell().gameScore(level), score);
        tap("nextbtnn");
    };
    finish(20, 100s, 50000);
    // Level select opens on 17 to 20, so level 11 has to be brought into reach first.
    tap("nextlevel");
    tap("nextlevel");
    finish(11, 40s, 125000);
}

TEST_F(Modules, DifferentModulesInARowEachRunTheirOwnCode) {
    start({{19, web_.publish(example_)}, {20, web_.publish(probe_)}});
    const std::string output = errorOutputOf([this] {
        // Going back and forth would show a module that answers for the level played before it.
        // The single line expected below covers both plays of level 20.
        for (const int level : {19, 20, 19, 20}) {
            play(level);
            EXPECT_EQ(shows(exampleDoor), level == 19);
            EXPECT_EQ(shows(probeClip), level == 20);
            leaveByOptions();
        }
    });
    EXPECT_EQ(output, codeRan) << "a replay must not load the same code again";
}

TEST_F(Modules, OneOfTheLargestSizeLoadsThroughARedirectWithItsDigestInCapitals) {
    ModuleSource source = web_.publish(padded(probe_, sizeCap));
    source.url = web_.trusted.redirectTo(source.url);
    // Hex digits may come in either case, so the comparison must not depend on it. The decimal
    // digits stay as they are.
    for (char& digit : source.sha256) digit = static_cast<char>(std::toupper(digit));
    start({{20, source}});
    play(20);
    EXPECT_TRUE(shows(probeClip));
}

TEST_F(Modules, ADownloadThatHasEndedIsDroppedIfThePlayerLeftFirst) {
    start({{20, {web_.trusted.serveHeld(probe_), sha256(probe_)}}});
    choose(20);
    // Without this the release could come before the request, and the case would no longer be
    // about a download that was under way.
    web_.trusted.awaitHeldRequest();
    web_.trusted.release();
    std::this_thread::sleep_for(200ms);  // For the bytes to arrive, with nobody to deliver them.
    leaveByOptions();
    // Empty output shows two things at once: the probe was not opened, which would have written
    // codeRan, and no failure was logged.
    EXPECT_EQ(errorOutputOf([this] { awaitDownload(); }), "");
    EXPECT_FALSE(shell().levelStarted());
}

// The order matters: the player leaves and chooses level 19 while the server still holds level 20,
// and only then do the late bytes come.
TEST_F(Modules, TheScreenStaysLiveDuringADownloadWhichNeverReachesALaterLevel) {
    start({{19, web_.publish(example_)}, {20, {web_.trusted.serveHeld(probe_), sha256(probe_)}}});
    choose(20);
    web_.trusted.awaitHeldRequest();
    game().pump();
    EXPECT_TRUE(game().downloading());
    EXPECT_TRUE(shows("loader_mc"));

    const std::string output = errorOutputOf([this] {
        const auto before = std::chrono::steady_clock::now();
        leaveByOptions();
        // The server answers nothing before release(), so leaving must not wait for the download
        // to end. The bound is generous to allow for a slow machine.
        EXPECT_LT(std::chrono::steady_clock::now() - before, 20s) << "it waited for the server";
        choose(19);
        web_.trusted.release();
        awaitDownload();
    });
    EXPECT_EQ(output, "");
    EXPECT_TRUE(shows(exampleDoor));
    // The abandoned level must not have used up any of the player's time.
    EXPECT_EQ(shell().timeCount(20), 0);
}

TEST_F(Modules, ASilentServerIsGivenUp) {
    // Nothing in this case calls release(), so the request is held until the server's destructor,
    // and only the limit of one second can end the download.
    const std::string url = web_.trusted.serveHeld(probe_);
    EXPECT_THAT([&] { return platform::download(url, caFile_, {.stalled = 1s}, {}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("too slow")));
}

/// Wherever it can, a case offers a working module under its true digest, so that only the one
/// check that it is about stands between the game and that code.
struct Failure {
    std::string name;
    // Text that the logged line must contain, which ties the refusal to the intended check and not
    // to some other.
    std::string cause;
    // A plain function pointer, which a lambda without captures converts to. The servers are
    // passed in because they belong to the fixture and don't exist yet when the table is built.
    ModuleSource (*offer)(Web& web, std::string module);
};

// GoogleTest finds this by its name and arguments. The cases are only numbered, so this is what
// puts a readable name in the report.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

const Failure failures[] = {
    {"FlippedByte", "SHA-256",
     [](Web& web, std::string module) -> ModuleSource {
         // Taken before the flip, so it is the digest of the intact module. The other order would
         // offer a matching pair.
         const std::string digest = sha256(module);
         module.back() ^= 1;
         return {web.trusted.serve(module), digest};
     }},
    {"UntrustedCertificate", "certificate",
     [](Web& web, std::string module) -> ModuleSource {
         return {web.untrusted.serve(module), sha256(module)};
     }},
    {"CertificateOfAnotherHost", "subject name",
     [](Web& web, std::string module) -> ModuleSource {
         return {web.misnamed.serve(module), sha256(module)};
     }},
    {"RedirectToHttp", "\"http\"",
     [](Web& web, std::string module) -> ModuleSource {
         // The first address is https and trusted, so the refusal has to come from checking the
         // scheme of the redirect's target.
         return {web.trusted.redirectTo(web.plain.serve(module)), sha256(module)};
     }},
    {"NotFound", "404",
     [](Web& web, std::string module) -> ModuleSource {
         // The body is the whole module, so the status alone must cause the refusal.
         return {web.trusted.serve(module, 404), sha256(module)};
     }},
    {"CutConnection", "bytes",
     [](Web& web, std::string module) -> ModuleSource {
         return {web.trusted.serveCutShort(module), sha256(module)};
     }},
    {"Oversized", "larger than",
     [](Web& web, std::string module) -> ModuleSource {
         module = padded(module, sizeCap + 1);
         // Sent in chunks, the response announces no length, so the limit has to be applied to the
         // bytes as they arrive.
         return {web.trusted.serveChunked(module), sha256(module)};
     }},
    {"NoLibrary", "does not load",
     [](Web& web, std::string module) { return web.publish(module.substr(1)); }},
    {"ForAnotherVersion", "no level module",
     [](Web& web, std::string) { return web.publish(bytesOf(OUTDATED_MODULE)); }},
    {"ForAnotherVersionThatNamesOurEntryPoint", "no level module",
     [](Web& web, std::string) { return web.publish(bytesOf(MENTIONS_MODULE)); }},
    {"CutShortUnderItsOwnDigest", "beyond its end",
     [](Web& web, std::string module) { return web.publish(module.substr(0, module.size() / 2)); }},
};

// Each case gets a fresh fixture, with new servers and a new game.
class FailedModule : public Modules, public testing::WithParamInterface<Failure> {};

TEST_P(FailedModule, RunsNoCodeLogsOneLineAndLetsThePlayerLeave) {
    start({{19, web_.publish(example_)}, {20, GetParam().offer(web_, probe_)}});

    const std::string output = errorOutputOf([this] { play(20); });
    EXPECT_THAT(output, StartsWith("latch-and-ladle: "));
    EXPECT_THAT(output, HasSubstr(GetParam().cause));
    // One newline also proves that no module code ran, as codeRan would add a second.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;

    // Time passes on the stage with the loader still up, so the level must not start late or count
    // time.
    wait(5s);
    EXPECT_FALSE(shell().levelStarted());
    EXPECT_TRUE(shows("loader_mc"));
    EXPECT_EQ(shell().timeCount(20), 0);

    // A failure must not block the way out, nor the download of another level.
    leaveByOptions();
    play(19);
    EXPECT_TRUE(shows(exampleDoor));
}

INSTANTIATE_TEST_SUITE_P(, FailedModule, testing::ValuesIn(failures));

}  // namespace
}  // namespace tests
