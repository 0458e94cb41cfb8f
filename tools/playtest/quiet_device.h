#pragma once

#include <string>

#include "shell/device.h"

namespace playtest {

/// Stands in for the sound card, the browser and the window, and notes what they were asked.
struct QuietDevice : shell::Sound, shell::LinkOpener, shell::Application {
    void playMusic() override { musicPlays = true; }
    void stopAll() override { musicPlays = false; }
    void open(const std::string& address) override { lastLink = address; }
    void keepAwake() override {}
    void exit() override { exited = true; }

    bool musicPlays = false;
    std::string lastLink;
    bool exited = false;
};

}  // namespace playtest
