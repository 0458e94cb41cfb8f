#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A file cannot be read, understood or written. The message names it.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file that is there cannot be read as it stands: it is no regular file, it is too large, or
/// it may not be read. Nothing says that what it holds is damaged.
struct UnreadableFile : FileError {
    using FileError::FileError;
};

/// Far above any file that the game reads.
inline constexpr std::size_t largestFile = std::size_t{64} << 20;

/// Reads a regular file of at most `largest` bytes, through any links. Anything else at the path,
/// a FIFO or a device, is refused without waiting on it. Throws UnreadableFile.
std::string readFile(const std::filesystem::path& file, std::size_t largest = largestFile);

/// Writes beside the file, syncs, and renames: whenever the program or the power stops, the file
/// holds its old content or the new. A link is written through, and stays. Makes the folder if need
/// be. Throws FileError.
void replaceFile(const std::filesystem::path& file, std::string_view content);

/// Removes what replaceFile(file) left beside it when it was stopped midway, and nothing else. For
/// a caller that holds the file's lock, so that no replaceFile of it is under way.
void removeLeftovers(const std::filesystem::path& file);

/// An exclusive lock on `file`, made if need be, held for the lifetime of this: a lock between
/// processes, which waits while another holds it. Throws FileError.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor_;
};

}  // namespace platform
