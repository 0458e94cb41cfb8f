/*
 * Holds whole numbers by key in memory and reconciles them with a TOML file that several running
 * games may share. Lookups and changes touch memory alone; a flush takes the lock, reads the file
 * again, merges and replaces it. The merge compares three maps: what the file holds now, what this
 * game last saw there (known_) and what this game wants there (values_). Two flags end all writing
 * for the rest of the run: one for a file that could not be read at the start, one for a damaged
 * file that could not be renamed.
 */
#include "platform/save_file.h"

#include <sstream>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/toml_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool isPresent(const fs::path& file) {
    std::error_code ignored;
    // With an error code this gives false instead of throwing, so a path that cannot be examined
    // counts as absent.
    return fs::exists(file, ignored);
}

fs::path unusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".damaged-" + std::to_string(number);
        std::error_code ignored;
        // The link itself is examined, not its target, so a dangling link also counts as taken and
        // is not replaced by the rename.
        if (!fs::exists(fs::symlink_status(name, ignored))) return name;
    }
}

fs::path lockBeside(const fs::path& file) {
    return file.string() + ".lock";
}

/// Reading needs no lock where none can be made, since nothing can be written there either.
std::optional<FileLock> lockForReading(const fs::path& file) {
    try {
        return std::optional<FileLock>(std::in_place, lockBeside(file));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : folder_(folder), file_(folder / "Vorns.toml") {
    if (!isPresent(folder_)) return;
    try {
        const std::optional<FileLock> lock = lockForReading(file_);
        // Only under the lock, since without it another game may be in the middle of the flush
        // that these files belong to.
        if (lock) removeLeftovers(file_);
        values_ = known_ = readStored();
    } catch (const UnreadableFile& error) {
        saveLeftAlone_ = true;
        logLine(std::string("cannot save: ") + error.what() +
                "; it is left as it is, and this game is not saved");
    }
}

SaveFile::Values SaveFile::readStored() {
    if (!isPresent(file_)) return {};
    try {
        Values stored;
        for (const auto& [key, node] : readToml(file_)) {
            // Nothing is converted: 3.0, "3", -1 and 2147483648 are all skipped without a warning,
            // and the next flush writes the file without them.
            const auto number = node.value_exact<std::int64_t>();
            if (number && *number >= 0 && std::in_range<std::int32_t>(*number)) {
                stored.emplace(key.str(), static_cast<std::int32_t>(*number));
            }
        }
        return stored;
    } catch (const UnreadableFile&) {
        // Passed on ahead of the handler below, which would rename a file whose contents nobody
        // has seen.
        throw;
    } catch (const FileError& error) {
        setAside(error.what());
        return {};
    }
}

void SaveFile::setAside(const std::string& why) {
    const fs::path aside = unusedNameBeside(file_);
    std::error_code error;
    fs::rename(file_, aside, error);
    // Once set this stays set, because flush() then no longer gets as far as reading the file.
    damagedSaveInTheWay_ = static_cast<bool>(error);
    logLine(why + "; starting fresh, the old save " +
            (error ? "cannot be renamed: " + error.message() : "is kept as " + aside.string()));
}

// A key that another game has stored since this one last read the save keeps that game's value:
// nothing stored is replaced by a value that was set without seeing it. Every other key takes
// this game's value, which was set knowing what was stored.
SaveFile::Values SaveFile::mergedWith(Values stored) const {
    for (const auto& [key, value] : values_) {
        const auto there = stored.find(key);
        const auto seen = known_.find(key);
        // Say this game last saw 3 and now holds 5. If the file still has 3, 5 is written; if
        // another game has made it 4, 4 stays and the 5 is dropped. A key gone from the file is
        // written again.
        const bool storedElsewhere =
            there != stored.end() && (seen == known_.end() || seen->second != there->second);
        if (!storedElsewhere) stored.insert_or_assign(key, value);
    }
    return stored;
}

std::optional<std::int32_t> SaveFile::get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void SaveFile::set(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
}

void SaveFile::flush() {
    if (saveLeftAlone_) return;  // As was said at the start.
    if (!damagedSaveInTheWay_) {
        try {
            writeMerged();
        } catch (const FileError& error) {
            logLine(std::string("cannot save: ") + error.what());
        }
    }
    // Asked again, not in an else, because writeMerged() may have found the damage only just now
    // and returned without throwing.
    if (damagedSaveInTheWay_) {
        logLine("cannot save: the damaged " + file_.string() + " is in the way");
    }
}

void SaveFile::writeMerged() {
    std::error_code ignored;  // The lock below fails too, and says why.
    fs::create_directories(folder_, ignored);
    // Held until the function returns, so no other game that takes the lock can store anything
    // between the read and the replacement.
    const FileLock lock(lockBeside(file_));
    const Values stored = readStored();
    // Going on would replace the damaged save, of which no copy has been kept.
    if (damagedSaveInTheWay_) return;

    Values next = mergedWith(stored);
    toml::table table;
    for (const auto& [key, value] : next) table.insert(key, value);
    std::ostringstream text;
    text << table << '\n';
    replaceFile(file_, text.str());
    // Reached only if the file was replaced. After a throw both maps are as before, so the next
    // flush merges from the same starting point. From here get() also returns what other games
    // stored.
    values_ = next;
    known_ = std::move(next);
}

}  // namespace platform
