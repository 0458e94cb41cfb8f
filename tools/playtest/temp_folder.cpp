/*
 * Makes a uniquely named folder in the system's temporary directory, and on destruction removes it
 * with its contents, passing over errors since a destructor must not throw.
 */
#include "tools/playtest/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace playtest {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    }
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace playtest
