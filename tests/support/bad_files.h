#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace support {

/// What the game does with a file it is pointed at.
enum class Reading {
    Damaged,      // refuses the content: a save is set aside, settings are refused
    LeftAlone,    // does not read it: a save stays as it is, settings are refused
    ReadThrough,  // a link to a sound file: read, and a save is written, through it
};

/// Something that may lie where the game looks for its save or its settings.
struct BadFile {
    std::string name;
    /// Lays the thing at `at`, `sound` being the content of a good file of that kind.
    std::function<void(const std::filesystem::path& at, const std::string& sound)> lay;
    Reading reading;
    /// Part of the reason given for refusing it as settings; empty where settings are taken.
    std::string settingsReason;
    /// Only a player other than root is refused this file, since root may read anything.
    bool refusedOnlyToOthers = false;
};

/// Each kind once, every fixture small (a long file is sparse).
const std::vector<BadFile>& badFiles();

/// The kind, inode, size, time and target of what lies at `file`, itself and not what it leads
/// to: whatever replaces or rewrites it changes this.
std::string identity(const std::filesystem::path& file);

}  // namespace support
