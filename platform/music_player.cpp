#include "platform/music_player.h"

#include <SDL.h>
#include <dlfcn.h>

#include <utility>

#include "display/art.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr int sampleRate = 48'000;  // The music's own: resampling would spoil the loop's seam.
constexpr int channels = 2;
// Music needs no quick response, and a long buffer wakes the processor less often.
constexpr int bufferFrames = 4096;
constexpr int musicChannel = 0;
constexpr int forever = -1;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Left alone, ALSA prints a screenful about each sound card that is not there.
void quietenAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
    }
}

// Twelve megabytes, decoded once, keep the processor idle on a still screen.
Mix_Chunk* decode(const std::filesystem::path& file) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return nullptr;
    Mix_Chunk* music = Mix_LoadWAV_RW(source, 0);  // Left to close it, some failures forget to.
    SDL_RWclose(source);
    return music;
}

}  // namespace

MusicPlayer::MusicPlayer(std::filesystem::path music) : file_(std::move(music)) {
    if (!is_regular_file(file_)) throw display::AssetError(file_.string() + ": no such file");
    opener_ = std::thread([this] {
        open();
        SDL_TLSCleanup();  // SDL does this by itself only for its own threads.
    });
}

MusicPlayer::~MusicPlayer() {
    opener_.join();
    if (music_) Mix_FreeChunk(music_);
    if (deviceOpen_) Mix_CloseAudio();
    Mix_Quit();
}

void MusicPlayer::open() {
    quietenAlsa();
    deviceOpen_ =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channels, bufferFrames, nullptr, 0) == 0;
    if (!deviceOpen_) {
        logLine(std::string("no sound device, playing silently (") + SDL_GetError() + ')');
        return;
    }
    Mix_Chunk* music = decode(file_);

    const std::scoped_lock lock(mutex_);
    music_ = music;
    if (!music_) fault_ = file_.string() + ": " + SDL_GetError();
    if (music_ && wanted_) Mix_PlayChannel(musicChannel, music_, forever);
}

void MusicPlayer::checkMusic() {
    const std::scoped_lock lock(mutex_);
    if (!fault_.empty()) throw display::AssetError(fault_);
}

void MusicPlayer::playMusic() {
    const std::scoped_lock lock(mutex_);
    wanted_ = true;
    if (music_) Mix_PlayChannel(musicChannel, music_, forever);
}

void MusicPlayer::stopAll() {
    const std::scoped_lock lock(mutex_);
    wanted_ = false;
    if (music_) Mix_HaltChannel(musicChannel);
}

}  // namespace platform
