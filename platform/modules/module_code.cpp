#include "platform/modules/module_code.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/modules/shared_object.h"
#include "shell/level_module.h"

namespace platform {
namespace {

[[noreturn]] void throwErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// A file in memory, with no name in any folder.
class MemoryFile {
public:
    MemoryFile() : descriptor_(memfd_create("level-module", MFD_CLOEXEC | MFD_ALLOW_SEALING)) {
        if (descriptor_ < 0) throwErrno("creating a memory file");
    }
    ~MemoryFile() {
        if (!keptOpen_) close(descriptor_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    /// Afterwards nobody can change the file.
    void fillAndSeal(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written =
                TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
            if (written < 0) throwErrno("writing a memory file");
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        constexpr int seals = F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL;
        if (fcntl(descriptor_, F_ADD_SEALS, seals) < 0) throwErrno("sealing a memory file");
    }

    [[nodiscard]] int descriptor() const { return descriptor_; }
    [[nodiscard]] std::string path() const {
        return "/proc/self/fd/" + std::to_string(descriptor_);
    }
    void keepOpenForGood() { keptOpen_ = true; }

private:
    int descriptor_;
    bool keptOpen_ = false;
};

void* openLibrary(std::string_view bytes, std::string_view entryPoint) {
    MemoryFile file;
    file.fillAndSeal(bytes);
    // Opening a library already runs its initialisers, and a damaged one can crash the dynamic
    // loader. So one that is damaged, or is no module of this version of the game, stays unopened.
    checkSharedObject(file.descriptor(), entryPoint);
    void* library = dlopen(file.path().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) throw std::runtime_error(std::string("it does not load: ") + dlerror());
    // The dynamic loader knows libraries by path. Were the descriptor closed, a later module could
    // get the same number, and opening that would give back this one.
    file.keepOpenForGood();
    return library;
}

}  // namespace

shell::LevelClass loadModuleCode(std::string_view bytes) {
    const std::string name(shell::moduleEntryPointName);
    const std::string noModule = "it is no level module for this game: it lacks " + name;
    void* entryPoint = dlsym(openLibrary(bytes, name), name.c_str());
    if (!entryPoint) throw std::runtime_error(noModule);

    shell::LevelClass levelClass;
    reinterpret_cast<shell::ModuleEntryPoint*>(entryPoint)(levelClass);
    if (!levelClass) throw std::runtime_error("its entry point gave no level");
    return levelClass;
}

}  // namespace platform
