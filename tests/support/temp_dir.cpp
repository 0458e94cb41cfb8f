/*
 * Writes and reads whole files, byte for byte, by names relative to the temporary folder.
 */
#include "tests/support/temp_dir.h"

#include <fstream>
#include <sstream>

namespace support {

namespace fs = std::filesystem;

fs::path TempDir::write(const std::string& name, const std::string& content) const {
    fs::path file = path() / name;
    // Lets `name` contain folders that do not exist yet, as in "a/b.txt".
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempDir::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(path() / name, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace support
