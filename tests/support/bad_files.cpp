/*
 * Builds a table of things that may lie at the path of a save or settings file. Each entry joins a
 * function that lays the thing to the reading expected and to words that the refusal should
 * contain. A test calls `lay` with a path and good content; comparing identity() from before and
 * after then shows whether the thing was replaced or rewritten.
 */
#include "tests/support/bad_files.h"

#include <sys/stat.h>

#include <fstream>

namespace support {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

// Grows "a" by two characters in each of 50,000 rounds, which makes one key of 100,001 characters.
std::string deepKey() {
    std::string key = "a";
    for (int part = 0; part < 50'000; ++part) key += ".a";
    return key;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid.
const std::vector<BadFile>& badFiles() {
    static const std::vector<BadFile> files{
        {.name = "a key of 50,000 dotted parts",
         .lay = [](const fs::path& at,
                   const std::string& sound) { write(at, sound + deepKey() + " = 1\n"); },
         .reading = Reading::Damaged,
         .settingsReason = "nest"},
        {.name = "a FIFO",
         .lay = [](const fs::path& at, const std::string&) { mkfifo(at.c_str(), 0600); },
         .reading = Reading::LeftAlone,
         .settingsReason = "not a regular file"},
        {.name = "a link to /dev/zero",
         .lay = [](const fs::path& at, const std::string&) { fs::create_symlink("/dev/zero", at); },
         .reading = Reading::LeftAlone,
         .settingsReason = "not a regular file"},
        {.name = "a folder",
         .lay = [](const fs::path& at, const std::string&) { fs::create_directory(at); },
         .reading = Reading::LeftAlone,
         .settingsReason = "not a regular file"},
        {.name = "a file of 16 MiB",
         .lay =
             [](const fs::path& at, const std::string& sound) {
                 write(at, sound);
                 // Extends the good content with zero bytes to 16,777,216 bytes.
                 fs::resize_file(at, 16 << 20);
             },
         .reading = Reading::LeftAlone,
         .settingsReason = "larger than"},
        {.name = "a file the player may not read, in the player's folder",
         .lay =
             [](const fs::path& at, const std::string& sound) {
                 write(at, sound);
                 // The content has to be written first, because an ordinary user could not open
                 // the file for writing once its permissions are gone.
                 fs::permissions(at, fs::perms::none);
                 // With full rights to the folder, a player could still rename or replace the file
                 // that he cannot read.
                 fs::permissions(at.parent_path(), fs::perms::all);
             },
         .reading = Reading::LeftAlone,
         .settingsReason = "Permission denied",
         .refusedOnlyToOthers = true},
        {.name = "a link to a sound file in another folder",
         .lay =
             [](const fs::path& at, const std::string& sound) {
                 const fs::path target = at.parent_path() / "elsewhere" / at.filename();
                 fs::create_directory(target.parent_path());
                 write(target, sound);
                 // A relative target is resolved from the link's own folder: a link at /t/save
                 // holds "elsewhere/save" and leads to /t/elsewhere/save.
                 fs::create_symlink("elsewhere" / at.filename(), at);
             },
         .reading = Reading::ReadThrough},
    };
    return files;
}

std::string identity(const fs::path& file) {
    struct stat status {};
    // lstat() describes a link itself, where stat() would follow it.
    if (lstat(file.c_str(), &status) != 0) return "nothing";
    // With an error code, read_symlink() gives an empty path for anything but a link instead of
    // throwing.
    std::error_code noLink;
    return std::to_string(status.st_mode) + ' ' + std::to_string(status.st_ino) + ' ' +
           std::to_string(status.st_size) + ' ' + std::to_string(status.st_mtim.tv_sec) + '.' +
           std::to_string(status.st_mtim.tv_nsec) + ' ' + fs::read_symlink(file, noLink).string();
}

}  // namespace support
