#include "platform/save_file.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/bad_files.h"
#include "tests/support/eventually.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using support::Reading;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(SaveFile, KeepsOnlyWhatWasFlushed) {
    const support::TempDir home;
    const auto folder = home.path() / "not/there/yet";
    SaveFile save(folder);
    save.set("gameScore1", 50000);
    save.flush();
    save.set("gameScore2", 7);

    EXPECT_EQ(home.read("not/there/yet/Vorns.toml"), "gameScore1 = 50000\n");
    EXPECT_EQ(SaveFile(folder).get("gameScore1"), 50000);
    EXPECT_EQ(SaveFile(folder).get("gameScore2"), std::nullopt);
}

TEST(SaveFile, ABadValueReadsAsAbsentAndSparesTheRest) {
    const support::TempDir folder;
    for (const std::string bad :
         {"-1", "2147483648", "4294967301", "5.0", "nan", "true", "'5'", "[5]", "{a = 5}"}) {
        folder.write("Vorns.toml", "least = 0\nbad = " + bad + "\nmost = 2147483647\n");
        const SaveFile save(folder.path());
        EXPECT_EQ(save.get("bad"), std::nullopt) << bad;
        EXPECT_EQ(save.get("least"), 0) << bad;
        EXPECT_EQ(save.get("most"), 2147483647) << bad;
    }
}

TEST(SaveFile, EveryUnparsableSaveIsKeptAside) {
    const support::TempDir folder;
    const std::vector<std::string> damaged{"selectCnt = 3\ngameScore1 =",
                                           "\xFF\xFE junk",
                                           std::string(64, '\0'),
                                           "[[[",
                                           "[\n",
                                           "selectCnt = [}"};
    for (const std::string& content : damaged) {
        folder.write("Vorns.toml", content);
        CaptureStderr();
        SaveFile save(folder.path());
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("Vorns.toml.damaged"));
        EXPECT_EQ(save.get("selectCnt"), std::nullopt);
        save.set("timeCount1", 9);
        save.flush();
        EXPECT_EQ(SaveFile(folder.path()).get("timeCount1"), 9);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(folder.read("Vorns.toml.damaged-" + std::to_string(i + 1)), damaged[i]);
    }
}

TEST(SaveFile, AFailedFlushIsLoggedAndTheNextWritesEverything) {
    const support::TempDir home;
    const auto folder = home.write("saves", "a file where the folder should be");
    SaveFile save(folder);
    save.set("gameScore1", 1);
    CaptureStderr();
    save.flush();
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot save"));

    std::filesystem::remove(folder);
    save.flush();
    EXPECT_EQ(SaveFile(folder).get("gameScore1"), 1);
}

/// Plays as another user, where root would read what the player may not. Does nothing where
/// the test does not run as root.
class AsAnotherUser {
public:
    explicit AsAnotherUser(bool needed) : switching_(needed && geteuid() == 0) {
        if (switching_) {
            EXPECT_TRUE(setegid(nobody) == 0 && seteuid(nobody) == 0) << "cannot switch";
        }
    }
    ~AsAnotherUser() {
        if (switching_ && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

private:
    static constexpr uid_t nobody = 65534;
    bool switching_;
};

/// Ends the test if it has not ended within so many seconds.
class Deadline {
public:
    explicit Deadline(unsigned seconds) { alarm(seconds); }
    ~Deadline() { alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

TEST(SaveFile, WhatLiesInItsPlaceNeverHangsItCrashesItNorIsLost) {
    const Deadline deadline(120);  // For a read that waits for ever.
    for (const support::BadFile& bad : support::badFiles()) {
        SCOPED_TRACE(bad.name);
        const support::TempDir folder;
        const fs::path file = folder.path() / "Vorns.toml";
        bad.lay(file, "gameScore1 = 5\n");
        const std::string before = support::identity(file);

        CaptureStderr();
        {
            const AsAnotherUser player(bad.refusedOnlyToOthers);
            SaveFile save(folder.path());
            EXPECT_EQ(save.get("gameScore1"),
                      bad.reading == Reading::ReadThrough ? std::optional(5) : std::nullopt);
            save.set("timeCount1", 9);
            save.flush();
            save.flush();
        }
        const std::string said = GetCapturedStderr();

        const fs::path aside = folder.path() / "Vorns.toml.damaged-1";
        switch (bad.reading) {
            case Reading::Damaged:
                EXPECT_THAT(said, HasSubstr(aside.string()));
                EXPECT_EQ(support::identity(aside), before);
                EXPECT_EQ(SaveFile(folder.path()).get("timeCount1"), 9);
                break;
            case Reading::LeftAlone:
                EXPECT_THAT(said, HasSubstr("cannot save: " + file.string()));
                EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
                EXPECT_EQ(support::identity(file), before);
                EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
                break;
            case Reading::ReadThrough:
                EXPECT_EQ(said, "");
                EXPECT_EQ(support::identity(file), before);
                EXPECT_EQ(SaveFile(folder.path()).get("gameScore1"), 5);
                EXPECT_EQ(SaveFile(folder.path()).get("timeCount1"), 9);
                break;
        }
    }
}

constexpr int keyCount = 40;

std::string keyName(int number) {
    return "key" + std::to_string(number);
}

[[noreturn]] void flushForEver(const std::filesystem::path& folder) {
    SaveFile save(folder);
    for (int generation = save.get(keyName(0)).value_or(0) + 1;; ++generation) {
        for (int key = 0; key < keyCount; ++key) save.set(keyName(key), generation);
        save.flush();
    }
}

TEST(SaveFile, AWriterKilledInMidFlushLeavesAWholeSave) {
    using namespace std::chrono_literals;
    const support::TempDir folder;
    int last = 0;
    for (int round = 0; round < 100; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) flushForEver(folder.path());
        const bool started =
            support::eventually([&] { return exists(folder.path() / "Vorns.toml"); });
        std::this_thread::sleep_for(1ms + round * 97us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(started);

        const SaveFile save(folder.path());
        const int generation = save.get(keyName(0)).value_or(-1);
        ASSERT_GE(generation, last);
        for (int key = 0; key < keyCount; ++key) ASSERT_EQ(save.get(keyName(key)), generation);
        last = generation;
    }
}

}  // namespace
}  // namespace platform
