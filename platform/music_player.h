#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "shell/device.h"

namespace platform {

/// Plays the music through the sound device; without one it stays silent, after one warning.
/// The device is opened and the music decoded in the background, since that can take seconds.
/// Music that was asked for meanwhile starts when it is ready.
///
/// Create it after the Window and destroy it before: SDL's parts must start and stop in turn.
class MusicPlayer : public shell::Sound {
public:
    /// Throws display::AssetError if the file is missing.
    explicit MusicPlayer(std::filesystem::path music);
    ~MusicPlayer() override;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    void playMusic() override;
    void stopAll() override;

    /// Throws display::AssetError if the file has turned out not to be music.
    void checkMusic();

private:
    void open();

    std::filesystem::path file_;
    bool deviceOpen_ = false;
    std::mutex mutex_;  // Guards the three members below.
    Mix_Chunk* music_ = nullptr;
    std::string fault_;
    bool wanted_ = false;
    std::thread opener_;
};

}  // namespace platform
