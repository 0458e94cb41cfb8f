/*
 * Checks SaveFile on real files in temporary folders: what a flush stores, what a later SaveFile
 * reads back, and what becomes of a file that cannot be read or parsed. The plain tests set, flush
 * and then open a second SaveFile on the same folder, so that they see the disk and not the memory
 * of the first. The harder ones fork processes that save to one folder together or are killed
 * while saving, and judge by what the folder holds afterwards. The forked children end by _exit or
 * by a signal and so never return into the test runner.
 */
#include "platform/save_file.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <set>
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
    // None of these folders exists yet, so the flush has to create the whole chain.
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
    // Whole numbers from 0 to 2147483647 are accepted. 2147483648 is one too many, and 4294967301
    // is 2^32 + 5, which would pass as 5 if it were cut to 32 bits.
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
        // Capturing starts before the constructor, since it is the opening that reads the file and
        // gives the warning.
        CaptureStderr();
        SaveFile save(folder.path());
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("Vorns.toml.damaged"));
        // The first sample has a sound line, selectCnt = 3, before the broken one. It still reads
        // as absent: a file that does not parse yields no values.
        EXPECT_EQ(save.get("selectCnt"), std::nullopt);
        save.set("timeCount1", 9);
        save.flush();
        EXPECT_EQ(SaveFile(folder.path()).get("timeCount1"), 9);
    }
    // The six samples pass through one folder in turn, so they must end up as damaged-1 to
    // damaged-6, none of them overwriting an earlier one.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(folder.read("Vorns.toml.damaged-" + std::to_string(i + 1)), damaged[i]);
    }
}

TEST(SaveFile, AFailedFlushIsLoggedAndTheNextWritesEverything) {
    const support::TempDir home;
    // A plain file takes the folder's name, so the folder cannot be created and the flush must
    // fail.
    const auto folder = home.write("saves", "a file where the folder should be");
    SaveFile save(folder);
    save.set("gameScore1", 1);
    CaptureStderr();
    save.flush();
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot save"));

    // With the obstacle gone, the same SaveFile flushes again with no new set. The value must
    // therefore have stayed pending through the failure.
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
            // The group goes first, because once the user is no longer root the process may not
            // change its group.
            EXPECT_TRUE(setegid(nobody) == 0 && seteuid(nobody) == 0) << "cannot switch";
        }
    }
    ~AsAnotherUser() {
        // The user comes back first, as it takes root to restore the group. If either fails, the
        // tests that follow would run with the wrong rights, so the process ends here.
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
    // The alarm's signal is not handled here and so ends the process. A process has one alarm, so
    // a second Deadline would replace the first, and the end of either cancels it.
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
        // Taken before SaveFile touches the file, to be compared below with what lies at the old
        // place or at the one aside.
        const std::string before = support::identity(file);

        CaptureStderr();
        {
            // This block ends before the checks. The save, declared later, is destroyed first,
            // then the player's destructor brings root back, so the checks read with full rights.
            const AsAnotherUser player(bad.refusedOnlyToOthers);
            SaveFile save(folder.path());
            EXPECT_EQ(save.get("gameScore1"),
                      bad.reading == Reading::ReadThrough ? std::optional(5) : std::nullopt);
            save.set("timeCount1", 9);
            save.flush();
            // Flushing twice shows that a save which cannot be written is reported in one line,
            // not once a flush.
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
                // symlink_status does not follow links, so even a link that leads nowhere would
                // count as something put aside.
                EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
                break;
            case Reading::ReadThrough:
                EXPECT_EQ(said, "");
                // What lies at the path must be the same as before although the flush has stored a
                // value through it; the next lines read back the old and the new value.
                EXPECT_EQ(support::identity(file), before);
                EXPECT_EQ(SaveFile(folder.path()).get("gameScore1"), 5);
                EXPECT_EQ(SaveFile(folder.path()).get("timeCount1"), 9);
                break;
        }
    }
}

/// Each of two games plays on one folder as though alone: it reads the save at its start, then
/// stores records of its own, a record a flush, and, as a level's first score, one that both
/// store unless it is stored already.
constexpr int recordsAGame = 15;

/// The ends of the pipes between the test and its two games.
struct Pipes {
    Pipes() {
        for (std::array<int, 2>* pipeEnds : {&ready, &toA, &toB}) {
            if (pipe(pipeEnds->data()) != 0) throw std::runtime_error("no pipe");
        }
    }
    /// Closes every end but these.
    void keepOnly(std::initializer_list<int> kept) const {
        // A child inherits the ends it does not use. They have to be closed, because a read sees
        // the end of a pipe only when no process holds its writing end. A -1 in the list matches
        // no end and does nothing.
        for (const int end : {ready[0], ready[1], toA[0], toA[1], toB[0], toB[1]}) {
            if (std::ranges::find(kept, end) == kept.end()) close(end);
        }
    }
    std::array<int, 2> ready{};
    std::array<int, 2> toA{};
    std::array<int, 2> toB{};
};

/// `waitFor` gives the game its turn before each flush, or nothing but the start; `handTo`, if
/// there is one, gets the turn after it.
[[noreturn]] void playAlongside(const fs::path& folder, char game, int ready, int waitFor,
                                int handTo) {
    // Writing to a game that has ended would otherwise kill this one; now write fails and the
    // result can be judged below.
    std::signal(SIGPIPE, SIG_IGN);
    SaveFile save(folder);
    char baton = 'x';
    // Reported after the save is opened, so that once both games have reported, both have read the
    // folder as it was before any flush.
    if (write(ready, &baton, 1) != 1) _exit(2);
    for (int record = 1; record <= recordsAGame; ++record) {
        // A result of 0 means that the pipe has ended, and counts as leave to go on. In free play
        // no byte is ever sent: when the test closes its ends, this read returns 0 at once for
        // each record.
        if (read(waitFor, &baton, 1) < 0) _exit(2);
        // The keys come out as A1 to A15 and B1 to B15, so the two games share none but "first",
        // whose value is the character code of the game.
        save.set(game + std::to_string(record), record);
        if (!save.get("first")) save.set("first", game);
        save.flush();
        // The other game may have ended once this one has nothing more to save.
        if (handTo >= 0 && write(handTo, &baton, 1) != 1 && record < recordsAGame) _exit(2);
    }
    _exit(0);
}

/// Plays two games on `folder`, both started before either saves: in turn, each flushing while
/// the other waits, or freely, both flushing as fast as they can. Returns the records kept.
std::set<std::string> playTwoGames(const fs::path& folder, bool inTurn) {
    const Pipes pipes;
    const auto& [ready, toA, toB] = std::tie(pipes.ready, pipes.toA, pipes.toB);
    const pid_t a = fork();
    if (a == 0) {
        const int handTo = inTurn ? toB[1] : -1;
        pipes.keepOnly({ready[1], toA[0], handTo});
        playAlongside(folder, 'A', ready[1], toA[0], handTo);
    }
    const pid_t b = fork();
    if (b == 0) {
        // In free play both games wait on the same pipe, so that closing it starts them together.
        const int waitFor = inTurn ? toB[0] : toA[0];
        const int handTo = inTurn ? toA[1] : -1;
        pipes.keepOnly({ready[1], waitFor, handTo});
        playAlongside(folder, 'B', ready[1], waitFor, handTo);
    }
    char baton = 0;
    for (int game = 0; game < 2; ++game) EXPECT_EQ(read(ready[0], &baton, 1), 1);
    if (inTurn) {
        // This single byte is the turn. A takes it, flushes and passes it to B, which passes it
        // back, so A is sure to flush first.
        EXPECT_EQ(write(toA[1], "x", 1), 1);
    }
    pipes.keepOnly({});  // Games that play freely start now.

    for (const pid_t game : {a, b}) {
        int status = -1;
        waitpid(game, &status, 0);
        EXPECT_EQ(status, 0);
    }
    std::set<std::string> kept;
    const SaveFile save(folder);
    for (const char game : {'A', 'B'}) {
        for (int record = 1; record <= recordsAGame; ++record) {
            const std::string key = game + std::to_string(record);
            if (save.get(key) == record) kept.insert(key);
        }
    }
    if (inTurn) {
        // B opened its save before A stored anything, so its own "first" must give way to the one
        // on disk. Playing freely, either game may be first, so nothing is asked there.
        EXPECT_EQ(save.get("first"), 'A') << "a stored value was replaced";
    }
    return kept;
}

TEST(SaveFile, TwoGamesOnOneFolderKeepEachOthersRecords) {
    for (const bool inTurn : {true, false}) {
        const int pairs = inTurn ? 2 : 10;
        std::size_t lost = 0;
        for (int pair = 0; pair < pairs; ++pair) {
            const support::TempDir folder;
            // A pair stores 2 * 15 = 30 records, and those missing from the returned set are lost.
            // That makes 60 records in turn and 300 at once, where the timing differs from run to
            // run.
            lost += 2 * recordsAGame - playTwoGames(folder.path(), inTurn).size();
        }
        EXPECT_EQ(lost, 0) << "of " << pairs * 2 * recordsAGame
                           << (inTurn ? " records, playing in turn" : " records, playing at once");
    }
}

constexpr int keyCount = 40;

std::string keyName(int number) {
    return "key" + std::to_string(number);
}

[[noreturn]] void flushForEver(const std::filesystem::path& folder) {
    SaveFile save(folder);
    // Goes on from the stored generation, or from 1 in an empty folder, so the numbers grow across
    // the writers. All 40 keys get the same number, so a save mixed from two flushes gives itself
    // away.
    for (int generation = save.get(keyName(0)).value_or(0) + 1;; ++generation) {
        for (int key = 0; key < keyCount; ++key) save.set(keyName(key), generation);
        save.flush();
    }
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(SaveFile, AWriterKilledInMidFlushLeavesAWholeSaveAndNothingElse) {
    using namespace std::chrono_literals;
    const support::TempDir folder;
    // Names close to those SaveFile uses itself. They belong to the player and must outlast any
    // tidying.
    const std::set<std::string> theirs{"Vorns.toml.damaged-1", "Vorns.toml.saving-old",
                                       "Vorns.toml.backup", "notes.txt"};
    for (const std::string& name : theirs) folder.write(name, "the player's");
    std::set<std::string> expected = theirs;
    expected.insert({"Vorns.toml", "Vorns.toml.lock"});
    int last = 0;
    int untidyStarts = 0;
    constexpr int rounds = 100;
    for (int round = 0; round < rounds; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) flushForEver(folder.path());
        // Waits for the first save in the first round; later the file is already there and this
        // returns at once.
        const bool started =
            support::eventually([&] { return exists(folder.path() / "Vorns.toml"); });
        // The wait grows from 1 ms to about 10.6 ms over the rounds, so the kill falls at
        // different points of a flush.
        std::this_thread::sleep_for(1ms + round * 97us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Checked after the writer is killed and reaped, as a failed assertion returns at once and
        // would leave it running.
        ASSERT_TRUE(started);

        // Opened before the folder is listed, so what a killed writer left behind may still be
        // cleared by this start.
        const SaveFile save(folder.path());
        const int generation = save.get(keyName(0)).value_or(-1);
        // Equal is allowed, since a writer may die before its first flush is complete. An absent
        // key gives -1 and fails.
        ASSERT_GE(generation, last);
        for (int key = 0; key < keyCount; ++key) ASSERT_EQ(save.get(keyName(key)), generation);
        last = generation;
        std::set<std::string> names = namesIn(folder.path());
        names.insert("Vorns.toml.lock");  // Whether a lock is left is no matter.
        if (names != expected) ++untidyStarts;
    }
    EXPECT_EQ(untidyStarts, 0) << "of " << rounds;
    EXPECT_EQ(folder.read("notes.txt"), "the player's");
}

}  // namespace
}  // namespace platform
