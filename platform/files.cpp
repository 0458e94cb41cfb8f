#include "platform/files.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string lastError() {
    return std::generic_category().message(errno);
}

/// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int get() const { return descriptor_; }
    /// Whether all that was written has gone to the file.
    bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

/// A temporary file is named after the file it replaces, this, and six letters or digits.
constexpr std::string_view temporaryMark = ".saving-";
constexpr std::size_t temporaryLetters = 6;

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

/// The file that `file` leads to through links, which need not be there yet.
fs::path finalTarget(fs::path file) {
    constexpr int mostLinks = 40;  // As many as the system follows.
    for (int link = 0; link < mostLinks; ++link) {
        std::error_code noLink;
        const fs::path target = fs::read_symlink(file, noLink);
        if (noLink) return file;
        file = folderOf(file) / target;
    }
    throw FileError(file.string() + ": " + std::generic_category().message(ELOOP));
}

void writeAll(const Descriptor& output, std::string_view content, const std::string& name) {
    while (!content.empty()) {
        const ssize_t written = write(output.get(), content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw FileError(name + ": " + lastError());
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Makes the rename in the folder last through a loss of power.
void syncFolder(const fs::path& folder) {
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.get() < 0 || fsync(opened.get()) != 0) {
        throw FileError(folder.string() + ": " + lastError());
    }
}

/// Writes a new file beside `target` that holds `content` and keeps the mode of `target`, and
/// returns its name. Nothing is left if that fails.
std::string writeTemporary(const fs::path& target, std::string_view content) {
    std::string name = target.string() + std::string(temporaryMark);
    name.append(temporaryLetters, 'X');
    Descriptor output(g_mkstemp_full(name.data(), O_WRONLY | O_CLOEXEC, 0666));
    if (output.get() < 0) throw FileError(name + ": " + lastError());
    try {
        struct stat old {};
        if (stat(target.c_str(), &old) == 0) fchmod(output.get(), old.st_mode & 07777);
        writeAll(output, content, name);
        if (fsync(output.get()) != 0 || !output.close()) throw FileError(name + ": " + lastError());
    } catch (const FileError&) {
        unlink(name.c_str());
        throw;
    }
    return name;
}

bool isTemporaryOf(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + temporaryLetters && name.starts_with(prefix) &&
           std::all_of(name.begin() + std::ssize(prefix), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

std::string readFile(const fs::path& file, std::size_t largest) {
    const auto refuse = [&](const std::string& why) {
        return UnreadableFile(file.string() + ": " + why);
    };
    // Looked at first, so that no device is opened.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) throw refuse(lastError());
    if (!S_ISREG(status.st_mode)) throw refuse("not a regular file");

    // Whatever has taken its place since cannot hold the reading.
    const Descriptor input(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (input.get() < 0) throw refuse(lastError());
    if (fstat(input.get(), &status) != 0) throw refuse(lastError());
    if (!S_ISREG(status.st_mode)) throw refuse("not a regular file");

    const std::string tooLarge = "larger than " + std::to_string(largest) + " bytes";
    if (std::cmp_greater(status.st_size, largest)) throw refuse(tooLarge);
    std::string content;
    std::array<char, 1 << 16> chunk{};
    for (;;) {
        const std::size_t wanted = std::min(chunk.size(), largest + 1 - content.size());
        const ssize_t got = read(input.get(), chunk.data(), wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw refuse(lastError());
        if (got == 0) return content;
        content.append(chunk.data(), static_cast<std::size_t>(got));
        if (content.size() > largest) throw refuse(tooLarge);  // It grew while being read.
    }
}

void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path target = finalTarget(file);
    const fs::path folder = folderOf(target);
    std::error_code ignored;  // The write below fails too, and says why.
    fs::create_directories(folder, ignored);

    const std::string temporary = writeTemporary(target, content);
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string why = lastError();
        unlink(temporary.c_str());
        throw FileError(target.string() + ": " + why);
    }
    syncFolder(folder);
}

void removeLeftovers(const fs::path& file) {
    fs::path target;
    try {
        target = finalTarget(file);
    } catch (const FileError&) {
        return;  // A loop of links leads to no file, and so to no leftovers.
    }
    const std::string prefix = target.filename().string() + std::string(temporaryMark);
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;  // What cannot be looked at or removed is left.
        if (isTemporaryOf(entry->path().filename(), prefix) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular) {
            fs::remove(entry->path(), ignored);
        }
    }
}

FileLock::FileLock(const fs::path& file)
    : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    // One made by another player, or on a disk mounted read-only, locks as well.
    if (descriptor_ < 0 && (errno == EACCES || errno == EROFS)) {
        descriptor_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor_ < 0) throw FileError(file.string() + ": " + lastError());
    while (flock(descriptor_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const std::string why = lastError();
        close(descriptor_);
        throw FileError(file.string() + ": " + why);
    }
}

FileLock::~FileLock() {
    close(descriptor_);
}

}  // namespace platform
